#!/bin/sh
# Rejects an include that points up the order of the folders: a folder may include its own
# headers and those of folders added before it in the top CMakeLists.txt, never later ones.
# The order is read from the add_subdirectory() lines there; tests/ and bench/ may include anything.
# Headers of these folders are included as "folder/Name.h", from their own folder too.
# Prints file:line and the include for each offence; exits 1 if there is any.
set -eu
cd "$(dirname "$0")/.."

order=$(sed -n 's/^[[:space:]]*add_subdirectory(\([A-Za-z0-9_]*\)).*/\1/p' CMakeLists.txt |
        grep -v -x -e tests -e bench)

# Two places do not follow the folder's own position: measurement/ is built by annotation/
# (the scene and its tools need each other), and app/ holds both the settings library (bottom)
# and the start-up with the executable (top).
ranks=$(printf '%s\n' $order | awk '{ print $1, NR } $1 == "annotation" { print "measurement", NR }')
top=1000
startup_files="app/StartUp.h app/StartUp.cpp app/main.cpp"

rank_of_file() {
  for f in $startup_files; do
    [ "$1" = "$f" ] && { echo $top; return; }
  done
  printf '%s\n' "$ranks" | awk -v d="${1%%/*}" '$1 == d { print $2 }'
}

folders=$(printf '%s\n' "$ranks" | awk '{ print $1 }')
# Every header of a layered folder, as "folder/Name.h", to resolve bare includes too.
headers=$(for d in $folders; do [ -d "$d" ] && find "$d" -maxdepth 1 -name '*.h'; done | sort)
tmp_fail=$(mktemp)
trap 'rm -f "$tmp_fail"' EXIT
for d in $folders; do
  [ -d "$d" ] || continue
  for file in $(find "$d" -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) | sort); do
    own=$(rank_of_file "$file")
    grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | while IFS= read -r hit; do
      line=${hit%%:*}
      inc=$(printf '%s\n' "$hit" | sed 's/.*include[[:space:]]*"\([^"]*\)".*/\1/')
      case "$inc" in
        ../*) target=${inc#../} ;;
        */*) target=$inc ;;
        *) target=$(printf '%s\n' "$headers" | grep -m1 -x "[^/]*/$inc" || true) ;;
      esac
      # Our own headers are named by folder, so the include line itself shows the layer.
      if [ -n "$target" ] && [ "$inc" != "$target" ] && [ -f "$target" ]; then
        echo "$file:$line: includes \"$inc\"; write it as \"$target\""
        echo x >> "$tmp_fail"
        continue
      fi
      [ -n "$target" ] && [ -f "$target" ] || continue
      theirs=$(rank_of_file "$target")
      [ -n "$theirs" ] || continue
      if [ "$theirs" -gt "$own" ]; then
        echo "$file:$line: includes \"$inc\" from a folder above it ($target)"
        echo x >> "$tmp_fail"
      fi
    done
  done
done

if [ -s "$tmp_fail" ]; then
  echo "Includes pointing up the folder order or not named by folder: $(wc -l < "$tmp_fail")"
  exit 1
fi
echo "Layering: every include points down the folder order"
