#include "games/ZadezudIzoDireRire/Pops.h"

namespace cakepops {

std::unique_ptr<kitchen::Thing> cakePop() {
  auto pop = std::make_unique<kitchen::Thing>("ZadezudIzoDireRire/pop");
  for (const char* decoration : {"sprinkles", "flower", "hat", "eyes", "hairs", "specs"})
    pop->layer(decoration).visible = false;
  return pop;
}

}  // namespace cakepops
