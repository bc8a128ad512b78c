# An electric hand mixer: motor, gear whine and beaters. Every pitch and wobble fits a whole number of times
# into the loop, so the overlapping ends add up to an even sound.
layer 0 0 synth 2.2 sawtooth 165 gain -9 lowpass 1600 highpass 200 tremolo 22 30 fade t 0.2 2.2 0.2
layer 0 -8 synth 2.2 sawtooth 166.5 gain -9 lowpass 900 fade t 0.2 2.2 0.2
layer 0 -17 synth 2.2 triangle 1320 tremolo 5.5 40 fade t 0.2 2.2 0.2
layer 0 -3 synth 2.2 pinknoise bandpass 2200 0.8q tremolo 22 75 fade q 0.2 2.2 0.2
loop 2
