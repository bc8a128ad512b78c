# A sheet of paper lifts with a crinkle, sweeps through the air and settles.
for _ in {1..14}; do
  layer "$(pick 0 300)e-3" "-$(pick 6 15)" synth 0.04 whitenoise bandpass "$(pick 2200 6000)" 1q fade l 0.002 0.04 0.038
done
layer 0.02 -5 synth 0.3 pinknoise highpass 1500 lowpass 7000 tremolo 31 35 fade h 0.16 0.3 0.14
layer 0.14 -2 synth 0.3 pinknoise bandpass 1200 0.6q fade h 0.18 0.3 0.12
layer 0.39 0 synth 0.2 pinknoise highpass 200 lowpass 3000 fade l 0.008 0.2 0.19
once 0.6
