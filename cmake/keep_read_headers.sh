#!/bin/sh
# The compiler launcher of the programs' libraries (see include_rules.cmake):
#   sh keep_read_headers.sh [LAUNCHER...] COMPILER ARGS...
# Runs the compile it is given and keeps what the compiler wrote about the
# files it read: its dependency file (-MF), which Ninja reads and then
# deletes, copied to the object's name with ".read" for ".d", and the compile
# itself, one argument a line, with ".command", so the include check can ask
# the same compiler for the chain that led to a header it refuses.
"$@" || exit $?
depfile=
previous=
for argument in "$@"; do
    [ "$previous" = "-MF" ] && depfile=$argument
    previous=$argument
done
[ -n "$depfile" ] || exit 0
kept=${depfile%.d}
cp -f "$depfile" "$kept.read" || exit 1
printf '%s\n' "$@" >"$kept.command" || exit 1
