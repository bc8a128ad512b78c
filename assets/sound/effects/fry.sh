# Hot butter: a steady hiss, with fat spitting at random.
layer 0 -9 synth 3.2 whitenoise gain -9 highpass 2800 lowpass 8000 fade q 0.2 3.2 0.2
for _ in {1..220}; do
  layer "$(pick 0 2999)e-3" "-$(pick 0 14)" synth 0.02 whitenoise bandpass "$(pick 1500 7000)" 2q fade l 0.0003 0.02 0.019
done
loop 3
