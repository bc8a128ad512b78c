# A wind-up kitchen timer: tick, tock, tick, tock.
for beat in {0..3}; do
  at="$((beat * 250 + 10))e-3"
  pitch=$((beat % 2 ? 1450 : 1950))
  layer "$at" 0 synth 0.07 whitenoise bandpass "$pitch" 7q fade l 0.0005 0.07 0.069
  layer "$at" -5 synth 0.08 sine $((pitch / 2)) fade l 0.001 0.08 0.079
  layer "$at" -9 synth 0.015 whitenoise gain -9 highpass 4000 fade l 0.0005 0.015 0.014
done
punch
loop 1
