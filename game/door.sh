#!/bin/sh
# Runs the game for one caller of a board: door.sh PATH/TO/DOOR.SYS
# The board's terminal, on standard input and output, becomes the caller's line.
set -eu
[ $# = 1 ] || { echo "usage: door.sh PATH/TO/DOOR.SYS" >&2; exit 2; }
drop=$(tr -d '\r' <"$1")
cd "$(dirname "$0")"

# Each game finds its own descriptors behind these links, so all nodes can share them.
[ -L COM1 ] || ln -s /dev/fd/3 COM1 2>/dev/null || true
[ -L DOOR.SYS ] || ln -s /dev/fd/4 DOOR.SYS 2>/dev/null || true
[ "$(readlink COM1) $(readlink DOOR.SYS)" = "/dev/fd/3 /dev/fd/4" ] ||
  { echo "door.sh: COM1 or DOOR.SYS in the game folder is in the way" >&2; exit 1; }

if [ ! -s DOOR.KEY ]; then # linked into place, so that of two first callers only one makes it
  draft=$(mktemp DOOR.XXXXXX)
  head -c 32 /dev/urandom | base32 >"$draft"
  ln "$draft" DOOR.KEY 2>/dev/null || true
  rm "$draft"
fi
key=$(cat DOOR.KEY)

# Some boards write one password for everybody, and the password alone identifies a player. It is
# replaced by a token made from the key, the caller's name (line 10) and user number (line 26).
user=$(printf '%s\n' "$drop" | sed -n '10p;26p')
token=$(printf '%s\n%s\n' "$key" "$user" | sha256sum | cut -c 1-64 | tr a-f A-F |
  basenc --base16 -d | base32 | cut -c 1-10)
[ ${#token} = 10 ]

own=$(mktemp)
exec 4<>"$own"
rm "$own"
printf '%s\n' "$drop" | {
  number=0
  while IFS= read -r line; do
    case $((number += 1)) in
      1) line=COM1: ;;
      14) line=$token ;;
    esac
    printf '%s\n' "$line"
  done
} >&4

exec ./grevin 3<&0 </dev/null >/dev/null
