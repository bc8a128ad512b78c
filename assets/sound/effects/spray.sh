# A hiss of cooking spray, with a faint rattle of the ball in the can before it.
layer 0 -20 synth 0.12 whitenoise bandpass 3000 8q tremolo 30 90 fade t 0.01 0.12 0.05
layer 0.16 -11 synth 0.8 whitenoise highpass 2400 lowpass 9000 fade t 0.03 0.8 0.25
layer 0.16 -23 synth 0.8 pinknoise bandpass 5200 1q fade t 0.03 0.8 0.25
once 1.0
