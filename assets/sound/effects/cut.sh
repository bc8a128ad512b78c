# A knife crunches through, then knocks on the board.
layer 0 -7 synth 0.13 whitenoise bandpass 3400 0.9q tremolo 85 70 fade t 0.07 0.13 0.03
layer 0.12 0 synth 0.16 sine 260/170 fade l 0.001 0.16 0.158
layer 0.12 -2 synth 0.12 whitenoise bandpass 720 5q fade l 0.001 0.12 0.118
layer 0.12 -6 synth 0.04 whitenoise bandpass 1900 2q fade l 0.001 0.04 0.038
punch
once 0.3
