# A tap on the rim, the shell splinters, the yolk plops out: all within 0.35 s, as some levels stop it by then.
# Silence follows, so that a level which loops it for one egg hears one crack.
layer 0 0 synth 0.07 whitenoise bandpass 1900 2.5q fade l 0.0005 0.07 0.069
layer 0 -5 synth 0.08 sine 760/620 fade l 0.001 0.08 0.079
for start in 0.012 0.03 0.085 0.097 0.106 0.124 0.133 0.152 0.178; do
  layer "$start" "-$(pick 1 7)" synth 0.035 whitenoise bandpass "$(pick 2000 5200)" 2q fade l 0.0005 0.035 0.034
done
layer 0.18 -14 synth 0.1 pinknoise bandpass 1100 1q tremolo 55 80 fade h 0.05 0.1 0.05
layer 0.25 -4 synth 0.1 sine 230/620 fade l 0.006 0.1 0.09
punch
once 1.2
