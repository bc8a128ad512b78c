# A spoon goes six times round a china bowl: a wet sweep, a scrape, a squelch and a clink.
for turn in {0..5}; do
  at=$((turn * 400))
  layer "${at}e-3" -3 synth 0.42 pinknoise bandpass "$(pick 600 900)" 1.2q tremolo "$(pick 24 36)" 55 fade h 0.18 0.42 0.24
  layer "$((at + 80))e-3" -11 synth 0.22 whitenoise bandpass "$(pick 2400 3000)" 4q fade h 0.1 0.22 0.12
  layer "$((at + $(pick 90 170)))e-3" -10 synth 0.08 sine "$(pick 220 320)/$(pick 480 700)" fade l 0.01 0.08 0.07
  clink=$((at + $(pick 240 280)))
  layer "${clink}e-3" "-$(pick 4 9)" synth 0.25 sine 1180 fade l 0.001 0.25 0.248
  layer "${clink}e-3" "-$(pick 8 13)" synth 0.14 sine 2930 fade l 0.001 0.14 0.138
done
loop 2.4
