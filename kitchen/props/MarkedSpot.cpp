#include "kitchen/props/MarkedSpot.h"

namespace kitchen {

MarkedSpot::MarkedSpot(std::string name, Rect touch, std::string_view guide)
    : Thing(std::move(name), touch), touch_(touch), guide_(add(std::make_unique<stage::Picture>(guide), -1)) {}

}  // namespace kitchen
