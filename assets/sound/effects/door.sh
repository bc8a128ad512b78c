# A cupboard door swings on its hinge: a slow wooden creak, then a soft knock as it comes to rest.
layer 0 -15 synth 0.75 sawtooth 380/640 tremolo 26 80 lowpass 1800 fade t 0.06 0.75 0.2
layer 0 -19 synth 0.75 pinknoise bandpass 900 3q fade t 0.06 0.75 0.2
layer 0.72 -7 synth 0.14 sine 180/120 fade l 0.001 0.14 0.138
layer 0.72 -13 synth 0.06 whitenoise bandpass 640 4q fade l 0.001 0.06 0.058
once 0.95
