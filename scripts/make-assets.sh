#!/usr/bin/env bash
# Regenerates the components' generated asset files from their sources:
#   - the PNG thumbnails and the small logo, rasterised from SVG sources in assets/src/ and the white logo;
#   - the four sound cues under assets/audio/, spoken by espeak-ng with synthesised chimes, encoded by ffmpeg.
# The results are committed; the build and the tests never run this. Running it twice gives the same files.
set -euo pipefail
cd "$(dirname "$0")/.."

assets=packages/zuno_components/assets

# --- tools -----------------------------------------------------------------------------------------
./scripts/deps.sh librsvg2-bin pngquant espeak-ng ffmpeg

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- images ----------------------------------------------------------------------------------------
# Palette-quantised PNGs keep the thumbnails small; --strip drops metadata so reruns are byte-identical.
png() { # svg-file height out.png
  rsvg-convert --height "$2" "$1" -o "$work/raw.png"
  pngquant --force --strip --speed 1 --quality 70-95 --output "$3" -- "$work/raw.png"
}

png "$assets/src/assessments_thumbnail.svg" 340 "$assets/assessments_thumbnail.png"
png "$assets/src/prescriptions_thumbnail.svg" 340 "$assets/prescriptions_thumbnail.png"

# The small logo is the white wordmark in navy, at three times its 16-unit display height.
sed 's/#FFFFFF/#172957/g' "$assets/zuno_logo_white.svg" >"$work/zuno_logo_dark.svg"
png "$work/zuno_logo_dark.svg" 48 "$assets/zuno_logo_small.png"

# --- sounds ----------------------------------------------------------------------------------------
mkdir -p "$assets/audio"
rate=22050
ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }

# A word or phrase, spoken, with the leading and trailing silence cut.
speak() { # text out.wav
  espeak-ng -v en-us -s 150 -p 45 -a 100 -w "$work/speech.wav" "$1"
  ff -i "$work/speech.wav" -af "silenceremove=start_periods=1:start_threshold=-45dB,areverse,silenceremove=start_periods=1:start_threshold=-45dB,areverse" \
    -ar "$rate" -ac 1 "$2"
}

# A soft bell: each note a sine with a fainter octave, decaying exponentially.
# Arguments: out.wav seconds, then pairs of start time and frequency.
chime() {
  local out=$1 len=$2 expr="0"
  shift 2
  while [ $# -gt 0 ]; do
    local t0=$1 f=$2
    shift 2
    expr="$expr+gte(t,$t0)*(0.2*sin(2*PI*$f*(t-$t0))+0.05*sin(4*PI*$f*(t-$t0)))*exp(-6*(t-$t0))"
  done
  ff -f lavfi -i "aevalsrc=exprs='$expr':s=$rate:d=$len" -ac 1 "$out"
}

# Pads or cuts a clip to exactly the given length, so spoken counts fall on whole seconds.
fit() { # in.wav seconds out.wav
  ff -i "$1" -af "apad=whole_dur=$2,atrim=0:$2" -ar "$rate" -ac 1 "$3"
}

# Joins clips one after another.
join() { # out.wav in.wav...
  local out=$1 inputs=() n=0
  shift
  for f in "$@"; do
    inputs+=(-i "$f")
    n=$((n + 1))
  done
  local labels=""
  for ((i = 0; i < n; i++)); do labels="$labels[$i:a]"; done
  ff "${inputs[@]}" -filter_complex "${labels}concat=n=$n:v=0:a=1[a]" -map "[a]" -ar "$rate" -ac 1 "$out"
}

# Same average level for every clip, peaks limited below -1 dBFS; mono, low bit rate, no tags:
# small files that reproduce byte for byte. (A loudness filter needs a few seconds of signal to
# measure; these clips are shorter, so the plain mean level is used.)
mp3() { # in.wav out.mp3
  local mean gain
  mean=$(ffmpeg -hide_banner -i "$1" -af volumedetect -f null - 2>&1 | sed -n 's/.*mean_volume: \(-\{0,1\}[0-9.]*\) dB.*/\1/p')
  gain=$(awk -v m="$mean" 'BEGIN { printf "%.2f", -17 - m }')
  ff -i "$1" -af "volume=${gain}dB,alimiter=limit=0.89:level=disabled" -ar "$rate" -ac 1 \
    -codec:a libmp3lame -b:a 48k -map_metadata -1 -fflags +bitexact -flags:a +bitexact \
    -id3v2_version 0 -write_id3v1 0 "$2"
}

silence() { # seconds out.wav
  ff -f lavfi -i "anullsrc=r=$rate:cl=mono" -t "$1" "$2"
}

# Welcome: a rising two-note chime, then "Welcome".
chime "$work/chime2.wav" 0.75 0 1046.5 0.16 1318.5
speak "Welcome" "$work/welcome.wav"
join "$work/audio-welcome.wav" "$work/chime2.wav" "$work/welcome.wav"
mp3 "$work/audio-welcome.wav" "$assets/audio/audio-welcome.mp3"

# Half way: one chime, then "Half way".
chime "$work/chime1.wav" 0.55 0 1318.5
speak "Half way" "$work/halfway.wav"
join "$work/audio-half-way.wav" "$work/chime1.wav" "$work/halfway.wav"
mp3 "$work/audio-half-way.wav" "$assets/audio/audio-half-way.mp3"

# Count-down: "Three", "Two", "One" a second apart, starting at once (it is played when three
# seconds are shown), and a short high tone when the clock reaches zero.
for w in Three Two One; do
  speak "$w" "$work/$w.wav"
  fit "$work/$w.wav" 1 "$work/$w-1s.wav"
done
chime "$work/end.wav" 0.35 0 1568
join "$work/audio-countdown.wav" "$work/Three-1s.wav" "$work/Two-1s.wav" "$work/One-1s.wav" "$work/end.wav"
mp3 "$work/audio-countdown.wav" "$assets/audio/audio-countdown.mp3"

# Complete: a rising three-note chime, then "Workout complete".
chime "$work/chime3.wav" 0.9 0 1046.5 0.14 1318.5 0.28 1568
silence 0.05 "$work/gap.wav"
speak "Workout complete" "$work/complete.wav"
join "$work/audio-complete.wav" "$work/chime3.wav" "$work/gap.wav" "$work/complete.wav"
mp3 "$work/audio-complete.wav" "$assets/audio/audio-complete.mp3"

ls -l "$assets"/*.png "$assets"/audio/*.mp3
