# Pouring water: a soft rush full of bubbles, each a short note that rises.
layer 0 -7 synth 3.2 pinknoise highpass 600 lowpass 6000 fade q 0.2 3.2 0.2
for _ in {1..240}; do
  pitch=$(pick 380 1900)
  layer "$(pick 0 2999)e-3" "-$(pick 2 14)" synth 0.07 sine "$pitch/$((pitch * 2))" fade l 0.003 0.07 0.066
done
loop 3
