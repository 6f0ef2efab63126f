#!/usr/bin/env bash
# A classroom folder made by setup-classroom-folder, tried with real accounts made here: a teacher and
# three students. As a student, changing, replacing or deleting any of the teacher's files or another
# student's scores fails, and saving scores with the others at once loses none; as the teacher, the
# file work of every teacher screen still succeeds and leaves the teacher's files the teacher's; the
# attacks a student can try with names planted in the folder (links, files of their own) change
# nothing of the teacher's. Needs root (to make accounts); elsewhere it is skipped with a message.
#   classroom_accounts_test.sh <stress_worker> <setup-classroom-folder> <program folder>
set -uo pipefail

if [ "$(id -u)" -ne 0 ] || ! command -v useradd >/dev/null || ! command -v setpriv >/dev/null; then
  echo "SKIPPED: making test accounts needs root, useradd and setpriv"
  exit 77
fi

# The set-up script asks for a password on a terminal: here nothing is typed unless a test pipes it.
exec </dev/null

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
teacher_files=(thelists.dat thelists.bak parlevo.dat pvdata2.dat FRANCE.MID highscores.dat)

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
check "highscores.dat holds ten fresh tables" [ "$(stat -c %s "$folder/highscores.dat")" = 1100 ]
check "thelists.bak made as a copy of the lists" cmp -s "$folder/thelists.dat" "$folder/thelists.bak"
for a in "$teacher" "${students[@]}"; do
  check "a score file of $a's own" [ "$(stat -c '%a %U %s' "$folder/highscores-$a.dat")" = "644 $a 1100" ]
done
# The delivered password is in every copy of the program: in a classroom folder it opens nothing,
# and only the teacher's account is asked to set a new one.
check "a student does not get in with the delivered password" [ "$(as "${students[0]}" "$worker" gate "$folder")" = Untrusted ]
check "nor does the teacher" [ "$(as "$teacher" "$worker" gate "$folder")" = Untrusted ]
# Run again over a folder in use: nothing is lost, modes are put right.
chmod 0666 "$folder/thelists.dat"
before=$(md5sum <"$folder/thelists.dat")
# This time the administrator gives the teacher's password, which is stored hashed, the other lines
# of the settings kept; an answer the password box could not take changes nothing.
settings_rest=$(tail -n +2 "$folder/parlevo.dat" | md5sum)
refused "a password too long for the box" bash -c "printf 'abcdefghijk\n' | PARLEVO_DEFAULTS='$program/defaults' '$setup' '$folder' '$teacher' '$group'"
check "a refused set-up left the delivered password" [ "$(as "$teacher" "$worker" gate "$folder")" = Untrusted ]
check "the set-up run again" bash -c "printf 'Salle12\n' | PARLEVO_DEFAULTS='$program/defaults' '$setup' '$folder' '$teacher' '$group' >/dev/null"
check "the password stored as a hash" grep -q '^\$argon2id\$' "$folder/parlevo.dat"
check "the other settings lines kept" [ "$(tail -n +2 "$folder/parlevo.dat" | md5sum)" = "$settings_rest" ]
check "the settings still the teacher's" [ "$(mode_of "$folder/parlevo.dat")" = "644 $teacher" ]
check "the teacher's password set by the administrator is taken" [ "$(as "${students[2]}" "$worker" gate "$folder")" = Ready ]
check "a second set-up keeps the lists" [ "$(md5sum <"$folder/thelists.dat")" = "$before" ]
check "a second set-up puts the mode right" [ "$(mode_of "$folder/thelists.dat")" = "644 $teacher" ]

# --- as the teacher, every teacher screen's file work ---
check "the teacher's screens" as "$teacher" "$worker" teacher "$folder" >/dev/null
check "the backup made" [ -f "$folder/thelists.bak" ]
for f in thelists.dat thelists.bak parlevo.dat pvdata2.dat highscores.dat; do
  check "$f still the teacher's alone after the teacher's changes" [ "$(mode_of "$folder/$f")" = "644 $teacher" ]
done
check "the teacher's hashed password is taken" [ "$(as "${students[1]}" "$worker" gate "$folder")" = Ready ]

# --- as a student, no teacher's file can be changed, replaced or deleted ---
student=${students[0]}
as "$student" bash -c "echo mine >'$folder/own.txt'"
for f in "${teacher_files[@]}" "highscores-${students[1]}.dat" "highscores-$teacher.dat"; do
  refused "a student writes $f" as "$student" bash -c "echo x >>'$folder/$f'"
  refused "a student truncates $f" as "$student" truncate -s 0 "$folder/$f"
  refused "a student deletes $f" as "$student" rm -f "$folder/$f"
  refused "a student renames $f away" as "$student" mv -f "$folder/$f" "$folder/$f.old"
  refused "a student replaces $f" as "$student" bash -c "cp '$folder/own.txt' '$folder/new.tmp' && mv -f '$folder/new.tmp' '$folder/$f'"
  refused "a student changes the mode of $f" as "$student" chmod 0666 "$folder/$f"
done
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
stored=$(as "$teacher" "$worker" table "$folder" 2 | awk '{print $NF}' | tr '\n' ' ')
check "the table is the best ten of all scores saved ($stored / $expected)" [ "$stored" = "$expected" ]
for i in 0 1 2; do
  check "each student's scores in their own file, still theirs" [ "$(stat -c '%a %U %s' "$folder/highscores-${students[$i]}.dat")" = "644 ${students[$i]} 1100" ]
done
check "the class's file untouched by students' scores" [ "$(stat -c '%a %U %s' "$folder/highscores.dat")" = "644 $teacher 1100" ]
# A student cannot take another's scores away: emptying, forging, deleting and replacing are refused.
victim=$folder/highscores-${students[1]}.dat
before=$(md5sum <"$victim")
refused "a student empties another's scores" as "$student" bash -c ": >'$victim'"
refused "a student deletes another's scores" as "$student" rm -f "$victim"
refused "a student replaces another's scores" as "$student" bash -c "cp '$folder/highscores-$student.dat' '$folder/f.tmp' && mv -f '$folder/f.tmp' '$victim'"
as "$student" rm -f "$folder/f.tmp"
check "another's scores as they were" [ "$(md5sum <"$victim")" = "$before" ]
# A file a student plants in the name of an account that has none counts for nothing.
as "$student" bash -c "cp '$folder/highscores-$student.dat' '$folder/highscores-daemon.dat'"
check "a planted score file is not in the table" [ "$(as "$teacher" "$worker" table "$folder" 2 | awk '{print $NF}' | tr '\n' ' ')" = "$expected" ]
as "$student" rm -f "$folder/highscores-daemon.dat"
# Clearing, by the teacher, clears every account's scores and leaves every name taken.
check "the teacher clears the scores" as "$teacher" "$worker" clear "$folder"
check "no score left after clearing" [ "$(as "$student" "$worker" table "$folder" 2 | awk '{print $NF}' | sort -u)" = 0 ]
for f in highscores.dat "highscores-$student.dat"; do
  check "$f still there after clearing, its owner's" [ -f "$folder/$f" ]
done
refused "a student makes the class's file after clearing" as "$student" bash -c ": >'$folder/highscores.dat'"
check "a student saves again after clearing" as "$student" "$worker" scores "$folder" 0 3 >/dev/null
check "and it counts" [ "$(as "$teacher" "$worker" table "$folder" 2 | head -n 1 | awk '{print $1}')" = W0 ]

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
# A student's score file that is not theirs (a set-up gone wrong) cannot be written.
own=$folder/highscores-$student.dat
chown "$teacher" "$own"
before=$(md5sum <"$own")
refused "saving scores into a file that is not the student's" as "$student" "$worker" scores "$folder" 9 5
as "$student" "$worker" scores "$folder" 9 5 2>"$work/told" >/dev/null
check "the student is told the folder's name" grep -q "the folder \"$folder\"" "$work/told"
check "the scores left as they were" [ "$(md5sum <"$own")" = "$before" ]
chown "$student" "$own"

# --- names a student plants in the folder: links and files of their own ---
mkdir -m 0700 "$work/teacher-home"
chown "$teacher" "$work/teacher-home"
private=$work/teacher-home/private.txt
as "$teacher" bash -c "umask 077; printf 'Notes\r\nprivate\r\nsecret\r\n' >'$private'"
private_sum=$(md5sum <"$private")
lists_sum=$(md5sum <"$folder/thelists.dat")
rm -f "$folder/thelists.bak"  # as a folder made before the set-up made it
as "$student" ln -s "$private" "$folder/thelists.bak"
check "restore through a student's link to a private file refused" [ "$(as "$teacher" "$worker" restore "$folder")" = NothingToCopy ]
check "the lists not replaced by the private file" [ "$(md5sum <"$folder/thelists.dat")" = "$lists_sum" ]
check "backup over a student's link" [ "$(as "$teacher" "$worker" backup "$folder")" = Done ]
check "the teacher's private file not overwritten" [ "$(md5sum <"$private")" = "$private_sum" ]
check "the link replaced by the teacher's backup" [ ! -L "$folder/thelists.bak" ]
check "the backup the teacher's" [ "$(mode_of "$folder/thelists.bak")" = "644 $teacher" ]
rm -f "$folder/thelists.bak"
as "$student" bash -c "printf 'Pirates\r\nun\r\none\r\n' >'$folder/thelists.bak'"
check "restore of a student's own backup refused" [ "$(as "$teacher" "$worker" restore "$folder")" = NothingToCopy ]
check "the lists not replaced by the student's" [ "$(md5sum <"$folder/thelists.dat")" = "$lists_sum" ]
rm -f "$folder/thelists.bak"
as "$student" mkfifo "$folder/thelists.bak"
out=$(timeout 60 setpriv --reuid="$teacher" --regid="$(id -g "$teacher")" --init-groups \
  env ASAN_OPTIONS=detect_leaks=0 "$worker" restore "$folder")
check "restore from a pipe refused without waiting ($out)" [ "$out" = NothingToCopy ]
rm -f "$folder/thelists.bak"
cp "$folder/thelists.dat" "$folder/thelists.bak"
chown "$teacher:$group" "$folder/thelists.bak"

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
# Nor a hash of a password of the student's own, in the file or in one put in its place.
hash=$("$worker" protect pirate)
as "$student" bash -c "printf '%s\r\nx\r\nSound On\r\n' '$hash' >'$old/parlevo.dat'"
check "a student's hash is not taken by the teacher" [ "$(as "$teacher" "$worker" gate "$old")" = Untrusted ]
check "nor by the student" [ "$(as "$student" "$worker" gate "$old")" = Untrusted ]

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all classroom checks passed"
