# A round wooden "tok".
layer 0 0 synth 0.09 sine 980/700 fade l 0.002 0.09 0.088
layer 0 -9 synth 0.05 sine 2300 fade l 0.001 0.05 0.049
layer 0 -14 synth 0.02 whitenoise bandpass 3200 1q fade l 0.001 0.02 0.019
punch
once 0.12
