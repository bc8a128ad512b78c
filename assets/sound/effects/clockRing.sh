# The timer's bell: a hammer rattles on it, then it rings out.
for strike in {0..13}; do
  at="$((strike * 50))e-3"
  layer "$at" 0 synth 3 sine 1760 fade l 0.001 3 2.99
  layer "$at" -7 synth 0.6 sine 4180 fade l 0.001 0.6 0.59
  layer "$at" -10 synth 0.25 sine 6340 fade l 0.001 0.25 0.24
  layer "$at" -4 synth 0.02 whitenoise bandpass 3500 1q fade l 0.0005 0.02 0.019
done
once 1.8
