#!/usr/bin/env bash
# odd_media_corpus.sh FOLDER: makes media files that nobody here would make, with ffmpeg, in
# FOLDER, and prints their names (one a line, in the order made), each followed by a tab and
# what the player is to do with it: "plays" (to its end), "empty" (opens and is at its end at
# once) or "fails" (to open, saying why). Short clips (1 s), so that a run of each in a player
# of its own stays quick.
set -euo pipefail
dir=$1
mkdir -p "$dir"
cd "$dir"

ff() { ffmpeg -nostdin -loglevel error -y "$@"; }
say() { printf '%s\t%s\n' "$1" "$2"; }
video() { echo "testsrc=size=$1:rate=${2:-25}:duration=1"; }
sound() { echo "sine=frequency=440:duration=1"; }

# bytes N SEED: N pseudo-random bytes, the same for the same seed.
bytes() {
  LC_ALL=C awk -v n="$1" -v seed="$2" 'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'
}

: >zero.mp4
say zero.mp4 fails

# Cut before the index (an MP4 keeps it at the end) and in the middle of the stream (Matroska
# plays up to the cut).
ff -f lavfi -i "$(video 320x240)" -c:v libx264 -preset ultrafast whole.mp4
head -c "$(($(stat -c %s whole.mp4) / 2))" whole.mp4 >truncated.mp4
rm whole.mp4
say truncated.mp4 fails
ff -f lavfi -i "$(video 320x240)" -f lavfi -i "$(sound)" -c:v mpeg4 -c:a pcm_s16le whole.mkv
head -c "$(($(stat -c %s whole.mkv) / 2))" whole.mkv >truncated.mkv
rm whole.mkv
say truncated.mkv plays

seed=0
for name in random.mp4 random.mp3 random.avi; do
  bytes 65536 $((++seed)) >"$name"
  say "$name" fails
done

# A cover picture in the tag; then one of several MB (a picture of noise does not compress).
ff -f lavfi -i "$(sound)" -f lavfi -i "color=c=red:size=300x300:duration=1" -frames:v 1 \
  -map 0:a -map 1:v -c:a libmp3lame -c:v mjpeg -id3v2_version 3 -disposition:v attached_pic \
  -metadata title=Cover cover.mp3
say cover.mp3 plays
ff -f lavfi -i "nullsrc=size=1400x1400,geq=random(1)*255:random(2)*255:random(3)*255" \
  -frames:v 1 noise.png
ff -f lavfi -i "$(sound)" -i noise.png -map 0:a -map 1:v -c:a libmp3lame -c:v copy \
  -id3v2_version 3 -disposition:v attached_pic big_tag.mp3
rm noise.png
say big_tag.mp3 plays

# A phone's video: stored landscape, shown portrait.
ff -f lavfi -i "$(video 640x360)" -f lavfi -i "$(sound)" -c:v libx264 -preset ultrafast \
  -shortest landscape.mp4
ff -i landscape.mp4 -c copy -metadata:s:v:0 rotate=90 rotated.mp4
rm landscape.mp4
say rotated.mp4 plays

ff -f lavfi -i "$(video 2x2)" -c:v ffv1 tiny.mkv
say tiny.mkv plays
ff -f lavfi -i "$(video 4096x2160 5)" -c:v libx264 -preset ultrafast -crf 40 big_4k.mp4
say big_4k.mp4 plays

# Two sizes one after the other in one stream.
ff -f lavfi -i "$(video 320x240)" -c:v mpeg2video first.ts
ff -f lavfi -i "$(video 640x480)" -c:v mpeg2video second.ts
cat first.ts second.ts >size_change.ts
rm first.ts second.ts
say size_change.ts plays

ff -f lavfi -i "$(sound)" -af "aformat=channel_layouts=7.1" -ar 96000 -c:a pcm_s24le surround.wav
say surround.wav plays
ff -f lavfi -i "$(sound)" -ac 1 -ar 8000 -c:a pcm_u8 phone.wav
say phone.wav plays
# A header with a data chunk of no samples.
printf 'RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x02\x00\x44\xac\x00\x00\x10\xb1\x02\x00\x04\x00\x10\x00data\x00\x00\x00\x00' >no_samples.wav
say no_samples.wav empty

ff -f lavfi -i "$(video 320x240)" -c:v libx264 -preset ultrafast silent.mp4
say silent.mp4 plays
printf '1\n00:00:00,000 --> 00:00:01,000\nA line & <i>more</i>\n' >lines.srt
ff -f lavfi -i "$(video 320x240)" -f lavfi -i "$(sound)" -i lines.srt -map 0 -map 1 -map 2 \
  -c:v mpeg4 -c:a libvorbis -c:s srt subtitled.mkv
rm lines.srt
say subtitled.mkv plays
ff -f lavfi -i "$(sound)" -c:a libopus speech.opus
say speech.opus plays
ff -f lavfi -i "$(sound)" -c:a flac lossless.flac
say lossless.flac plays
ff -f lavfi -i "$(sound)" -c:a pcm_s16le -f wav wav_data.mp3
say wav_data.mp3 plays

# A stream without time stamps: no duration to read.
ff -f lavfi -i "$(video 320x240)" -c:v libx264 -preset ultrafast \
  -bsf:v "setts=pts=NOPTS:dts=NOPTS" -f mpegts no_duration.ts
say no_duration.ts plays
ff -f lavfi -i "$(video 720x480)" -f lavfi -i "$(sound)" -vf "setdar=16/9,interlace" \
  -c:v mpeg2video -flags +ilme+ildct -top 1 -c:a mp2 interlaced.mpg
say interlaced.mpg plays

# Names: 230 bytes (Japanese, 3 bytes a character), quotes, "&" and "<"; a folder.
long=$(printf '長%.0s' $(seq 75))a.wav
ff -f lavfi -i "$(sound)" -c:a pcm_s16le "$long"
say "$long" plays
ff -f lavfi -i "$(sound)" -c:a libmp3lame "it's \"odd\" & <b>.mp3"
say "it's \"odd\" & <b>.mp3" plays
ff -f lavfi -i "$(video 320x240)" -c:v mpeg4 "R&B <live> \"1\".avi"
say "R&B <live> \"1\".avi" plays
mkdir -p folder.mp4
say folder.mp4 fails

# A playlist given as the media.
ff -f lavfi -i "$(sound)" -c:a pcm_s16le station.wav
printf '[playlist]\nFile1=station.wav\nNumberOfEntries=1\n' >radio.pls
say radio.pls plays
