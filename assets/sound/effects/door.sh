# A cupboard door swings on its hinge: a short wooden creak, then a soft knock as it comes to rest.
layer 0 -12 synth 0.3 sawtooth 420/610 tremolo 38 80 lowpass 1800 fade t 0.04 0.3 0.12
layer 0 -16 synth 0.3 pinknoise bandpass 900 3q fade t 0.04 0.3 0.12
layer 0.28 -4 synth 0.12 sine 180/120 fade l 0.001 0.12 0.118
layer 0.28 -10 synth 0.05 whitenoise bandpass 640 4q fade l 0.001 0.05 0.048
punch
once 0.45
