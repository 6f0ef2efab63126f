#!/usr/bin/env bash
# A classroom folder made by setup-classroom-folder, tried with real accounts made here: a teacher and
# three students. As a student, changing, replacing or deleting any of the teacher's files fails, and
# saving scores with the others at once loses none; as the teacher, the file work of every teacher
# screen still succeeds and leaves the teacher's files the teacher's. Needs root (to make accounts);
# elsewhere it is skipped with a message.
#   classroom_accounts_test.sh <stress_worker> <setup-classroom-folder> <program folder>
set -uo pipefail

if [ "$(id -u)" -ne 0 ] || ! command -v useradd >/dev/null || ! command -v setpriv >/dev/null; then
  echo "SKIPPED: making test accounts needs root, useradd and setpriv"
  exit 77
fi

worker_built=$1
setup=$2
program=$3

tag=pv$$
teacher=${tag}prof
students=(${tag}s1 ${tag}s2 ${tag}s3)
group=${tag}class
work=$(mktemp -d)
chmod 0755 "$work"
failures=0

cleanup() {
  for u in "$teacher" "${students[@]}"; do userdel "$u" >/dev/null 2>&1; done
  groupdel "$group" >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

groupadd "$group"
useradd --no-create-home --shell /usr/sbin/nologin "$teacher"
for s in "${students[@]}"; do useradd --no-create-home --shell /usr/sbin/nologin -G "$group" "$s"; done

# The worker where every account may run it.
mkdir -m 0755 "$work/bin"
cp "$worker_built" "$work/bin/worker"
chmod 0755 "$work/bin/worker"
worker=$work/bin/worker

check() {  # check <what> <command...>: the command must succeed
  local what=$1
  shift
  if ! "$@"; then
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}
refused() {  # refused <what> <command...>: the command must fail
  local what=$1
  shift
  if "$@" >/dev/null 2>&1; then
    echo "FAILED (was allowed): $what"
    failures=$((failures + 1))
  fi
}
as() {  # as <account> <command...>, with a umask that takes nothing away
  local account=$1
  shift
  setpriv --reuid="$account" --regid="$(id -g "$account")" --init-groups \
    env HOME="$work" PARLEVO_PROGRAM_FOLDER="$program" ASAN_OPTIONS=detect_leaks=0 \
    bash -c 'umask 0000; exec "$@"' as "$@"
}
mode_of() { stat -c '%a %U' -- "$1"; }

folder=$work/classroom
teacher_files=(thelists.dat parlevo.dat pvdata2.dat FRANCE.MID)

# --- the set-up script refuses what is unsafe ---
refused "a folder in a folder everyone may write" env PARLEVO_DEFAULTS="$program/defaults" "$setup" /tmp/$tag "$teacher" "$group"
refused "a relative folder" env PARLEVO_DEFAULTS="$program/defaults" "$setup" classroom "$teacher" "$group"
refused "a \"..\" step" env PARLEVO_DEFAULTS="$program/defaults" "$setup" "$work/x/../classroom" "$teacher" "$group"
refused "an option as the account" env PARLEVO_DEFAULTS="$program/defaults" "$setup" "$folder" --help "$group"
refused "root as the teacher" env PARLEVO_DEFAULTS="$program/defaults" "$setup" "$folder" root "$group"
refused "root's group as the students'" env PARLEVO_DEFAULTS="$program/defaults" "$setup" "$folder" "$teacher" root
ln -s /etc "$work/link"
refused "a link as the folder" env PARLEVO_DEFAULTS="$program/defaults" "$setup" "$work/link" "$teacher" "$group"
refused "run by a student" as "${students[0]}" env PARLEVO_DEFAULTS="$program/defaults" "$setup" "$folder" "$teacher" "$group"
[ ! -e "$folder" ] || { echo "FAILED: a refused set-up made the folder"; failures=$((failures + 1)); }

check "the set-up" env PARLEVO_DEFAULTS="$program/defaults" "$setup" "$folder" "$teacher" "$group"
check "the folder's owner and mode" [ "$(stat -c '%a %U %G' "$folder")" = "3775 $teacher $group" ]
for f in "${teacher_files[@]}"; do
  check "$f delivered as the teacher's" [ "$(mode_of "$folder/$f")" = "644 $teacher" ]
done
check "highscores.dat the group's to write" [ "$(stat -c '%a %U %G' "$folder/highscores.dat")" = "664 $teacher $group" ]
check "highscores.dat holds ten fresh tables" [ "$(stat -c %s "$folder/highscores.dat")" = 1100 ]
check "the delivered password is taken from the teacher's file" [ "$(as "${students[0]}" "$worker" gate "$folder")" = Ready ]
# Run again over a folder in use: nothing is lost, modes are put right.
chmod 0666 "$folder/thelists.dat"
before=$(md5sum <"$folder/thelists.dat")
check "the set-up run again" env PARLEVO_DEFAULTS="$program/defaults" "$setup" "$folder" "$teacher" "$group" >/dev/null
check "a second set-up keeps the lists" [ "$(md5sum <"$folder/thelists.dat")" = "$before" ]
check "a second set-up puts the mode right" [ "$(mode_of "$folder/thelists.dat")" = "644 $teacher" ]

# --- as the teacher, every teacher screen's file work ---
check "the teacher's screens" as "$teacher" "$worker" teacher "$folder" >/dev/null
check "the backup made" [ -f "$folder/thelists.bak" ]
for f in thelists.dat thelists.bak parlevo.dat pvdata2.dat; do
  check "$f still the teacher's alone after the teacher's changes" [ "$(mode_of "$folder/$f")" = "644 $teacher" ]
done
check "cleared scores made again, the group's to write" [ "$(stat -c '%a %U' "$folder/highscores.dat")" = "664 $teacher" ]
check "the teacher's hashed password is taken" [ "$(as "${students[1]}" "$worker" gate "$folder")" = Ready ]

# --- as a student, no teacher's file can be changed, replaced or deleted ---
student=${students[0]}
as "$student" bash -c "echo mine >'$folder/own.txt'"
for f in "${teacher_files[@]}" thelists.bak; do
  refused "a student writes $f" as "$student" bash -c "echo x >>'$folder/$f'"
  refused "a student truncates $f" as "$student" truncate -s 0 "$folder/$f"
  refused "a student deletes $f" as "$student" rm -f "$folder/$f"
  refused "a student renames $f away" as "$student" mv -f "$folder/$f" "$folder/$f.old"
  refused "a student replaces $f" as "$student" bash -c "cp '$folder/own.txt' '$folder/new.tmp' && mv -f '$folder/new.tmp' '$folder/$f'"
  refused "a student changes the mode of $f" as "$student" chmod 0666 "$folder/$f"
done
refused "a student deletes the scores" as "$student" rm -f "$folder/highscores.dat"
refused "a student replaces the scores" as "$student" mv -f "$folder/own.txt" "$folder/highscores.dat"
refused "a student changes the folder's mode" as "$student" chmod 0777 "$folder"
as "$student" rm -f "$folder/own.txt" "$folder/new.tmp"
# A student's copy never makes the teacher's settings, even when they are missing.
mv "$folder/parlevo.dat" "$work/parlevo.dat.kept"
check "a student's main menu" as "$student" "$worker" menu "$folder"
check "no settings file made by a student" [ ! -e "$folder/parlevo.dat" ]
check "the gate stays closed without settings" [ "$(as "$student" "$worker" gate "$folder")" = Unusable ]
# Nor does a student's copy put the delivered ones there as it starts; the teacher's does, as the
# teacher's alone, even through a link of the student's own that leads to the folder.
mkdir -m 0755 "$work/student-home"
chown "$student" "$work/student-home"
as "$student" ln -s "$folder" "$work/student-home/classroom"
check "a student's start" as "$student" env PARLEVO_DATA_DIR="$folder" "$worker" setup
check "a student's start through a link" as "$student" env PARLEVO_DATA_DIR="$work/student-home/classroom" "$worker" setup
check "no settings file put there by a student's start" [ ! -e "$folder/parlevo.dat" ]
check "the teacher's start" as "$teacher" env PARLEVO_DATA_DIR="$folder" "$worker" setup
check "the teacher's start puts the settings, the teacher's alone" [ "$(mode_of "$folder/parlevo.dat")" = "644 $teacher" ]
rm "$folder/parlevo.dat"
check "the teacher's main menu" as "$teacher" "$worker" menu "$folder"
check "the teacher's copy makes the settings, the teacher's alone" [ "$(mode_of "$folder/parlevo.dat")" = "644 $teacher" ]

# --- as students, scores saved by three accounts at once, with nothing lost ---
per=40
pids=()
for i in 0 1 2; do
  as "${students[$i]}" "$worker" scores "$folder" "$i" "$per" >"$work/scores$i" 2>"$work/errors$i" &
  pids+=($!)
done
for p in "${pids[@]}"; do
  wait "$p" || { echo "FAILED: a student's scores: $(cat "$work"/errors*)"; failures=$((failures + 1)); }
done
check "every score printed" [ "$(cat "$work"/scores? | wc -l)" = $((3 * per)) ]
expected=$( (cat "$work"/scores?; echo 0) | sort -n -r | head -n 10 | tr '\n' ' ')
stored=$(python3 - "$folder/highscores.dat" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
record = data[110:220]  # the Scramble table
print(" ".join(record[40 + 7 * k:47 + 7 * k].decode().strip() for k in range(10)) + " ")
EOF
)
check "the table is the best ten of all scores saved ($stored / $expected)" [ "$stored" = "$expected" ]
check "the score file whole" [ "$(stat -c %s "$folder/highscores.dat")" = 1100 ]
check "the score file still the teacher's" [ "$(stat -c '%a %U' "$folder/highscores.dat")" = "664 $teacher" ]

# --- the lock: nothing a student leaves in the lock folder freezes the others or keeps them from saving ---
locks=$folder/parlevo.lock.d
check "the lock folder the group's to write, not sticky" [ "$(stat -c '%a %U %G' "$locks")" = "2775 $teacher $group" ]
refused "a student removes the lock folder" as "$student" rmdir "$locks"
refused "a student replaces the lock folder" as "$student" bash -c "mkfifo '$folder/fifo' && mv -f -T '$folder/fifo' '$locks'"
as "$student" rm -f "$folder/fifo"
saves_despite() {  # saves_despite <what>: another student's score is saved all the same, and the lock is gone after
  check "a score saved despite $1" as "${students[1]}" timeout 120 "$worker" scores "$folder" 5 1 >/dev/null
  check "nothing left as the lock after $1" bash -c '[ ! -e "$1" ] && [ ! -L "$1" ]' holder "$locks/holder"
}
as "$student" mkfifo "$locks/holder"
saves_despite "a pipe as the lock"
as "$student" ln -s /dev/zero "$locks/holder"
saves_despite "a link to /dev/zero as the lock"
as "$student" "$worker" crash "$folder"
check "the crashed copy left its lock" [ -f "$locks/holder" ]
saves_despite "a lock another student's crashed copy left"
# A workstation that crashed holding the lock: its process cannot be asked about, so the lock is taken
# over once it has not changed for the stale time.
unshare --uts bash -c 'hostname pc-crashed && exec "$@"' crash \
  setpriv --reuid="$student" --regid="$(id -g "$student")" --init-groups \
  env HOME="$work" PARLEVO_PROGRAM_FOLDER="$program" ASAN_OPTIONS=detect_leaks=0 "$worker" crash "$folder"
check "the crashed workstation left its lock" grep -q "^host pc-crashed" "$locks/holder"
saves_despite "a lock a crashed workstation left"

# --- a folder set up another way: the student is told which folder, and nothing is lost quietly ---
# Fresh tables, where any score of 0 or more places.
rm "$folder/highscores.dat"
check "the teacher's main menu makes fresh tables" as "$teacher" "$worker" menu "$folder"
chmod 0644 "$folder/highscores.dat"
before=$(md5sum <"$folder/highscores.dat")
refused "saving scores into a file the group may not write" as "$student" "$worker" scores "$folder" 9 5
as "$student" "$worker" scores "$folder" 9 5 2>"$work/told" >/dev/null
check "the student is told the folder's name" grep -q "the folder \"$folder\"" "$work/told"
check "the scores left as they were" [ "$(md5sum <"$folder/highscores.dat")" = "$before" ]
chmod 0664 "$folder/highscores.dat"

# --- the folder the old instructions made (group-writable, not sticky): a student's clear text is not taken ---
old=$work/old-style
mkdir -m 2775 "$old"
chown "$teacher:$group" "$old"
cp "$program/defaults/parlevo.dat" "$old/parlevo.dat"
chown "$teacher:$group" "$old/parlevo.dat"
chmod 0664 "$old/parlevo.dat"
as "$student" bash -c "printf 'pirate\r\nx\r\nSound On\r\n' >'$old/parlevo.dat'"
check "a student's clear text is not taken by the teacher" [ "$(as "$teacher" "$worker" gate "$old")" = Untrusted ]
as "$student" bash -c "printf 'pirate\r\nx\r\nSound On\r\n' >'$old/mine' && mv -f '$old/mine' '$old/parlevo.dat'"
check "nor when a student replaced the file" [ "$(as "$teacher" "$worker" gate "$old")" = Untrusted ]

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all classroom checks passed"
