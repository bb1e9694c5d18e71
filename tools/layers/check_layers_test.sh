#!/usr/bin/env bash
# The layer check must refuse a planted upward include and accept the same tree without it.
set -u
check="$(cd "$(dirname "$0")" && pwd)/check_layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/engine/core" "$tree/engine/scene" "$tree/game/Pet"
printf '#include "engine/core/Log.h"\n' > "$tree/engine/scene/World.cpp"
printf '#include "engine/scene/World.h"\n' > "$tree/game/Pet/Pet.cpp"
bash "$check" "$tree" >/dev/null || { echo "a clean tree was refused"; exit 1; }
for planted in 'engine/core/Loop.cpp:engine/scene/World.h' 'engine/scene/Scene.cpp:game/Pet/Pet.h' \
               'engine/ui/Text.cpp:engine/backend/sdl/SdlWindow.h' 'game/Pet/Look.cpp:content/art/Palette.h'; do
  file=${planted%%:*}; target=${planted#*:}
  mkdir -p "$tree/$(dirname "$file")"
  printf '#include "%s"\n' "$target" > "$tree/$file"
  if bash "$check" "$tree" >/dev/null; then echo "missed: $file includes $target"; exit 1; fi
  rm "$tree/$file"
done
echo "layer check: planted upward includes are refused"
