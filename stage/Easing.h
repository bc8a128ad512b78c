/*
 * Declares plain functions that share one signature, so a Curve can point to any of them.
 */
#pragma once

/// Curves from (0, 0) to (1, 1).
namespace stage::ease {

using Curve = float (*)(float);

float linear(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float cubicOut(float t);
float backOut(float t);
float elasticOut(float t);
float bounceOut(float t);

}  // namespace stage::ease
