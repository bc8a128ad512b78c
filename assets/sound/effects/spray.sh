# A short hiss of cooking spray.
layer 0 -8 synth 0.42 whitenoise highpass 2400 lowpass 9000 fade t 0.02 0.42 0.14
layer 0 -20 synth 0.42 pinknoise bandpass 5200 1q fade t 0.02 0.42 0.14
once 0.5
