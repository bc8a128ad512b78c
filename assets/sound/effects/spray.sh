# A spray can: one short hiss of fine mist, a little rough at the start.
layer 0 -6 synth 0.45 whitenoise highpass 2500 lowpass 9000 fade q 0.02 0.45 0.15
layer 0 -14 synth 0.08 pinknoise bandpass 1800 0.7q fade l 0.004 0.08 0.05
once 0.8
