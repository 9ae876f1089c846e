#!/usr/bin/env bash
# Runs a command with the folder it runs in on a disk that is full.
#
#   e2e_fulldisk.sh SAVE FREE COMMAND...
#
# Run inside a private mount namespace (unshare -m), in the case's work
# folder: the folder's files are put on a small tmpfs mounted over it, the
# rest of that disk but FREE bytes (in whole pages) is taken by a hidden
# filler file (.fill), and COMMAND runs there.  Then the names of the files left in the folder (the filler
# not counted) are listed on standard output after "--- files:", and the
# files are copied to SAVE, so that the case's written/ files can be
# compared once the namespace is gone.  The status is COMMAND's; 77 when the
# disk cannot be made (the runner then skips the case).
set -u
save=$1
free=$2
shift 2
work=$(pwd)
before=$(mktemp -d) || exit 77
cp -a "$work/." "$before/" || exit 77
mount -t tmpfs -o size=256k,mode=0755 tmpfs "$work" 2> /dev/null || { rm -rf "$before"; exit 77; }
cp -a "$before/." "$work/" || exit 77
rm -rf "$before"
cd "$work" || exit 77
cat /dev/zero > .fill 2> /dev/null
[ "$free" -gt 0 ] && { truncate -s "-$free" .fill || exit 77; }
"$@"
status=$?
echo "--- files:"
ls -A | grep -vx '\.fill'
rm -f .fill
mkdir -p "$save" && cp -a "$work/." "$save/"
exit $status
