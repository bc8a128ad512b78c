#pragma once

#include "stage/Clip.h"
#include "stage/Colour.h"
#include "stage/Easing.h"

/// The stage's everyday words, so that a level reads like a recipe.
namespace kitchen {

using stage::blend;
using stage::Colour;
using stage::Node;
using stage::Point;
using stage::Rect;
using stage::Ref;
using stage::rgb;
using stage::Span;
namespace ease = stage::ease;
namespace palette = stage::palette;

}  // namespace kitchen
