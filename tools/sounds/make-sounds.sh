#!/usr/bin/env bash
# Synthesizes every key sound clip with sox, so that each shipped file is our own: per theme three
# keystroke clicks, a space click and a backspace click (48 kHz mono WAV), and the shared error sound (MP3).
#   tools/sounds/make-sounds.sh [OUTPUT_FOLDER]   (default: resources/sounds)
set -euo pipefail
out=${1:-"$(cd "$(dirname "$0")/../.." && pwd)/resources/sounds"}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

times() { awk -v a="$1" -v b="$2" 'BEGIN { print a * b }'; }

# click NAME NOISE BAND_HZ WIDTH_HZ LENGTH_S THUMP_HZ THUMP_GAIN_DB
# A click is a short filtered noise burst (the key cap) over a quick low sine (the key bottoming out).
click() {
    local name=$1 noise=$2 band=$3 width=$4 length=$5 thump=$6 thump_gain=$7
    sox -n -r 48000 -c 1 -b 16 "$tmp/noise.wav" synth "$length" "$noise" \
        sinc -n 255 "$((band - width / 2))-$((band + width / 2))" fade q 0.0005 "$length" "$(times "$length" 0.85)"
    sox -n -r 48000 -c 1 -b 16 "$tmp/thump.wav" synth "$length" sine "$thump" \
        fade q 0.0005 "$length" "$(times "$length" 0.9)" gain "$thump_gain"
    sox -m "$tmp/noise.wav" "$tmp/thump.wav" -r 48000 -c 1 -b 16 "$out/$name.wav" norm -3
}

# theme NOISE BAND WIDTH LENGTH THUMP THUMP_GAIN
theme() {
    local name=$1 noise=$2 band=$3 width=$4 length=$5 thump=$6 gain=$7
    click "$name-key1" "$noise" "$band" "$width" "$length" "$thump" "$gain"
    click "$name-key2" "$noise" "$((band * 108 / 100))" "$width" "$length" "$((thump * 105 / 100))" "$gain"
    click "$name-key3" "$noise" "$((band * 93 / 100))" "$width" "$length" "$((thump * 96 / 100))" "$gain"
    click "$name-space" "$noise" "$((band * 70 / 100))" "$width" "$(times "$length" 1.5)" "$((thump * 80 / 100))" "$gain"
    click "$name-backspace" "$noise" "$((band * 120 / 100))" "$width" "$length" "$((thump * 110 / 100))" "$gain"
}

theme static whitenoise 6000 6000 0.025 400 -20
theme satisfying pinknoise 2500 2000 0.045 160 -4
theme creamy brownnoise 900 800 0.060 110 -2
theme mechanical whitenoise 4200 3000 0.040 260 -8
theme oreo pinknoise 1600 1200 0.050 140 -3
theme topre brownnoise 1300 1000 0.055 95 -1
theme cherry-black pinknoise 2000 1600 0.050 130 -5
theme cherry-blue whitenoise 5000 2500 0.035 300 -10
theme cherry-blue-pbt whitenoise 3600 2200 0.040 220 -7

# The error sound: two falling square tones, softened by a low pass.
sox -n -r 48000 -c 1 -b 16 "$tmp/error1.wav" synth 0.08 square 330 gain -6 lowpass 1800 fade q 0.004 0.08 0.02
sox -n -r 48000 -c 1 -b 16 "$tmp/error2.wav" synth 0.12 square 247 gain -6 lowpass 1800 fade q 0.004 0.12 0.05
sox "$tmp/error1.wav" "$tmp/error2.wav" "$tmp/error-joined.wav" norm -6
sox "$tmp/error-joined.wav" -C 96 "$out/typing-error.mp3"
echo "wrote $(ls "$out" | wc -l) clips to $out"
