#!/usr/bin/env bash
# Generates the content sandbox's sample media into tools/sandbox/media/: pictures, short
# exercise and assessment clips, and spoken exercise names and form tips. The files are
# committed; run this again only after changing the sample content (the names must match the
# ones the sandbox declares, see tools/sandbox/src/content/). Needs ffmpeg and espeak-ng
# (installed with apt-get when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/tools/sandbox/media"

./scripts/deps.sh ffmpeg espeak-ng
# Speech is encoded with ffmpeg's MP3 encoder when it has one, else with lame.
use_lame=0
if ! ffmpeg -hide_banner -encoders 2>/dev/null | grep -q libmp3lame; then
  use_lame=1
  ./scripts/deps.sh lame
fi

font="$root/packages/zuno_components/assets/fonts/Montserrat_700Bold.ttf"
if [ ! -f "$font" ]; then
  font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  [ -f "$font" ] || ./scripts/deps.sh fonts-dejavu-core
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rm -f "$out"/*.jpg "$out"/*.png "$out"/*.mp4 "$out"/*.mp3

# Same tools, same bytes: no dates in the files, and one encoder thread (threaded rate control
# is not repeatable).
ff() { ffmpeg -hide_banner -loglevel error -y -fflags +bitexact "$@"; }

# Texts go through files so that quotes and colons need no filter escaping.
text_file() {
  local file
  file=$(mktemp -p "$work")
  printf '%s' "$1" > "$file"
  echo "$file"
}

# A font size that fits TEXT into WIDTH pixels, at most MAX.
fit() {
  local text=$1 width=$2 max=$3
  local size=$((width * 145 / (100 * ${#text})))
  echo $((size < max ? size : max))
}

navy=0x172957
assessment_colour=0x3E66B9
exercise_colour=0x38BFA7
session_colour=0xF58E65

# picture FILE COLOUR WIDTH HEIGHT TITLE [SUBTITLE [LEVEL OF]]
# A coloured card with a simple standing figure, a title, and optionally a subtitle and a level
# bar (LEVEL boxes filled out of OF) so that the choices of one assessment look different.
picture() {
  local file=$1 colour=$2 w=$3 h=$4 title=$5 subtitle=${6:-} level=${7:-0} of=${8:-0}
  local head=$((h / 7)) torso_w=$((h / 6)) torso_h=$((h / 4))
  local cx=$((w / 2)) cy=$((h / 2 + h / 20))
  local filters="drawbox=x=$((cx - head / 2)):y=$((cy - torso_h / 2 - head - 6)):w=$head:h=$head:color=white:t=fill"
  filters+=",drawbox=x=$((cx - torso_w / 2)):y=$((cy - torso_h / 2)):w=$torso_w:h=$torso_h:color=white@0.85:t=fill"
  filters+=",drawtext=fontfile=$font:textfile=$(text_file "$title"):expansion=none:x=(w-tw)/2:y=h/12:fontsize=$(fit "$title" $((w * 9 / 10)) $((h / 10))):fontcolor=white"
  if [ -n "$subtitle" ]; then
    filters+=",drawtext=fontfile=$font:textfile=$(text_file "$subtitle"):expansion=none:x=(w-tw)/2:y=h-h/6:fontsize=$(fit "$subtitle" $((w * 9 / 10)) $((h / 14))):fontcolor=white"
  fi
  if [ "$of" -gt 0 ]; then
    local box=$((w / 16)) gap=$((w / 48)) i
    local left=$(((w - of * box - (of - 1) * gap) / 2))
    for ((i = 0; i < of; i++)); do
      local fill=white@0.35
      if [ "$i" -lt "$level" ]; then fill=$navy; fi
      filters+=",drawbox=x=$((left + i * (box + gap))):y=$((h - h / 6 - box - 8)):w=$box:h=$((box / 2)):color=$fill:t=fill"
    done
  fi
  case "$file" in
    *.png) ff -f lavfi -i "color=c=$colour:s=${w}x${h}" -frames:v 1 -vf "$filters" "$out/$file" ;;
    *) ff -f lavfi -i "color=c=$colour:s=${w}x${h}" -frames:v 1 -vf "$filters" -q:v 6 "$out/$file" ;;
  esac
}

# speak WAV TEXT: English speech as a WAV file.
speak() { espeak-ng -v en-us -s 155 -w "$1" "$2"; }

# speech FILE TEXT: spoken text as a small mono MP3.
speech() {
  local wav="$work/speech.wav"
  speak "$wav" "$2"
  if [ "$use_lame" -eq 1 ]; then
    lame --quiet -m m -b 24 --resample 16 "$wav" "$out/$1"
  else
    ff -i "$wav" -map_metadata -1 -ac 1 -ar 16000 -c:a libmp3lame -b:a 24k "$out/$1"
  fi
}

# clip FILE COLOUR SECONDS MOTION TITLE [SPEECH]
# A 480x270, 15 fps H.264 clip of the figure moving, a title and a seconds counter (so that a
# video slider's positions can be told apart). MOTION: bob, sway (repeating, for looping
# exercise videos), descend, lean (steady, for the video sliders). With SPEECH the clip has an
# AAC track of that text; without, no audio.
clip() {
  local file=$1 colour=$2 seconds=$3 motion=$4 title=$5 spoken=${6:-}
  local x='W/2' y='H/2+20'
  case "$motion" in
    bob) y="H/2+20+22*sin(2*PI*t/2)" ;;
    sway) x="W/2+60*sin(2*PI*t/2)" ;;
    descend) y="H/2-10+14*t" ;;
    lean) x="W/2-60+28*t" ;;
  esac
  local graph="color=c=$colour:s=480x270:r=15:d=$seconds[bg];"
  graph+="color=c=white:s=36x36:r=15:d=$seconds[head];"
  graph+="color=c=0xEEEEEE:s=56x72:r=15:d=$seconds[body];"
  graph+="color=c=$navy:s=480x8:r=15:d=$seconds[bar];"
  graph+="[bg][head]overlay=x='$x-18':y='$y-80':eval=frame[a];"
  graph+="[a][body]overlay=x='$x-28':y='$y-38':eval=frame[b];"
  graph+="[b][bar]overlay=x='-W+W*t/$seconds':y=H-8:eval=frame[c];"
  graph+="[c]drawtext=fontfile=$font:textfile=$(text_file "$title"):expansion=none:x=20:y=18:fontsize=$(fit "$title" 380 24):fontcolor=white,"
  graph+="drawtext=fontfile=$font:text='%{eif\:t\:d} s':x=w-tw-20:y=18:fontsize=22:fontcolor=white[v]"
  local video=(-c:v libx264 -threads 1 -preset veryslow -profile:v baseline -pix_fmt yuv420p -b:v 90k -maxrate 140k
               -bufsize 280k -g 30 -flags:v +bitexact -movflags +faststart -map_metadata -1 -fflags +bitexact)
  if [ -n "$spoken" ]; then
    speak "$work/clip.wav" "$spoken"
    ff -filter_complex "$graph" -i "$work/clip.wav" -map '[v]' -map 0:a -af apad -t "$seconds" \
      "${video[@]}" -c:a aac -b:a 24k -ac 1 -ar 22050 -flags:a +bitexact "$out/$file"
  else
    ff -filter_complex "$graph" -map '[v]' -t "$seconds" "${video[@]}" -an "$out/$file"
  fi
}

echo "assessments"
# slug|label|video motion (or -)|thumbnail (yes/no)|spoken demonstration|choices (a;b;c, for pictures)
assessments=(
  "deep-squat|Deep Squat|bob|no|Stand with feet shoulder width apart and lower into a deep squat.|"
  "ankle-mobility|Ankle Mobility|lean|no|Push your knee forward over your toes, keeping the heel down.|"
  "hip-rotation|Hip Rotation|sway|yes|Sit tall and swing your foot out to the side.|Limited;Moderate;Full"
  "shoulder-flexion|Shoulder Flexion|bob|no|Raise your arm overhead, keeping the elbow straight.|Below shoulder height;Shoulder height;Above the head with a bent elbow;Straight overhead"
  "thoracic-rotation|Thoracic Rotation|-|no||"
  "neck-rotation|Neck Rotation|-|no||Chin short of the collarbone;Chin over the collarbone;Chin over the shoulder"
  "single-leg-balance|Single-Leg Balance|sway|yes|Lift one foot and balance for as long as you can.|"
  "plank-hold|Plank Hold|bob|no|Hold a forearm plank with your body in one straight line.|Under 15 seconds;15 to 30 seconds;30 to 60 seconds;Over a minute"
  "bird-dog|Bird Dog Control|-|no||I lose my balance;Some wobble;Steady and level"
  "toe-touch|Toe Touch|descend|yes|Keep your knees straight and reach down towards your toes.|"
  "lower-back-comfort|Lower Back Comfort|-|yes||No discomfort;Mild;Moderate;Strong;Severe"
  "daily-activity|Daily Activity|-|yes||"
)
for entry in "${assessments[@]}"; do
  IFS='|' read -r slug label motion thumbnail spoken choices <<< "$entry"
  if [ "$motion" != - ]; then
    clip "assessment-$slug.mp4" "$assessment_colour" 5 "$motion" "$label" "$spoken"
  fi
  if [ "$thumbnail" = yes ]; then
    picture "assessment-$slug.jpg" "$assessment_colour" 320 320 "$label"
  fi
  if [ -n "$choices" ]; then
    IFS=';' read -r -a items <<< "$choices"
    for i in "${!items[@]}"; do
      picture "assessment-$slug-$((i + 1)).jpg" "$assessment_colour" 430 280 "$label" "${items[$i]}" \
        $((i + 1)) "${#items[@]}"
    done
  fi
done

echo "series"
picture series-lower-body-mobility.png "$assessment_colour" 220 220 "Lower Body"
picture series-upper-body-mobility.png "$assessment_colour" 220 220 "Upper Body"
picture series-balance-and-core.png "$navy" 220 220 "Balance"

echo "exercises"
# slug|name|motion|form tips
exercises=(
  "cat-cow|Cat-Cow|bob|Start on hands and knees, wrists under shoulders. Round your back as you breathe out. Let your chest sink and lift your gaze as you breathe in."
  "glute-bridge|Glute Bridge|bob|Lie on your back with your feet flat, hip-width apart. Press through your heels to lift your hips. Squeeze your glutes at the top, then lower slowly."
  "worlds-greatest-stretch|World's Greatest Stretch|sway|Step into a long lunge and place both hands inside your front foot. Rotate your chest towards the front knee and reach up. Keep the back knee lifted."
  "dead-bug|Dead Bug|sway|Lie on your back with arms and knees raised. Lower the opposite arm and leg without arching. Keep your lower back pressed into the floor."
  "bodyweight-squat|Bodyweight Squat|bob|Stand with feet shoulder-width apart. Sit your hips back and down, chest tall. Drive up through your whole foot."
  "reverse-lunge|Reverse Lunge|bob|Step one foot back and lower the back knee. Keep the front knee over the middle of the foot. Push through the front heel to return."
  "band-pull-apart|Band Pull-Apart|sway|Hold the band at shoulder height, arms straight. Pull the band apart by squeezing your shoulder blades. Return with control."
  "thoracic-open-book|Thoracic Open Book|sway|Lie on your side with knees bent and arms together. Open the top arm across like a book. Follow your hand with your eyes and breathe out."
  "forearm-plank|Forearm Plank|bob|Elbows under shoulders, body in one straight line. Brace your stomach and squeeze your glutes. Breathe steadily and keep your neck long."
  "dumbbell-romanian-deadlift|Dumbbell Romanian Deadlift|bob|Hold the dumbbells in front of your thighs. Hinge at the hips with a soft bend in the knees. Stand tall by driving the hips forward."
  "hip-flexor-stretch|Hip Flexor Stretch|sway|Kneel on one knee with the other foot in front. Tuck your pelvis and shift gently forward. Hold and breathe; do not arch your lower back."
  "jumping-jacks|Jumping Jacks|bob|Jump your feet wide while raising your arms. Land softly and return. Keep a steady rhythm."
  "kettlebell-swing|Kettlebell Swing|bob|Hinge and hike the kettlebell back between your legs. Snap your hips forward to float it to chest height. Let it fall back into the next hinge."
)
for entry in "${exercises[@]}"; do
  IFS='|' read -r slug name motion tips <<< "$entry"
  clip "exercise-$slug.mp4" "$exercise_colour" 4 "$motion" "$name"
  picture "exercise-$slug.jpg" "$exercise_colour" 480 270 "$name"
  speech "exercise-$slug-name.mp3" "$name"
  speech "exercise-$slug-cue.mp3" "$tips"
done

echo "workouts"
workouts=(
  "morning-mobility-flow|Morning Mobility"
  "desk-break-reset|Desk Break Reset"
  "lower-body-strength|Lower Body Strength"
  "core-foundations|Core Foundations"
  "full-body-express|Full Body Express"
  "hip-and-back-release|Hip and Back"
)
for entry in "${workouts[@]}"; do
  IFS='|' read -r slug title <<< "$entry"
  picture "workout-$slug.jpg" "$session_colour" 320 320 "$title"
done

count=$(find "$out" -type f \( -name '*.jpg' -o -name '*.png' -o -name '*.mp4' -o -name '*.mp3' \) | wc -l)
echo "$count files, $(du -sh "$out" | cut -f1) in $out"
