#!/usr/bin/env bash
# Builds Irrlicht 1.8.5 from Debian's own source package with eight texture layers per
# material (Debian's binary has four, too few for the terrain's splatting material).
# The build is cached outside the clone, so a machine makes it once.
# Prints the engine's prefix (include/ and lib/) on its last line.
set -euo pipefail

cache="${VANDREL_ENGINE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vandrel-engine}"
prefix="$cache/irrlicht-1.8.5-mt8"
if [ -f "$prefix/lib/libIrrlicht.a" ] && [ -f "$prefix/include/irrlicht.h" ]; then
  echo "$prefix"; exit 0
fi

work="$cache/work"
rm -rf "$work"; mkdir -p "$work/parts" "$work/lists/partial" "$work/cache/archives/partial"
cat > "$work/parts/src.sources" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/parts"
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o Debug::NoLocking=1)
apt-get "${apt_opts[@]}" update -qq >&2
(cd "$work" && apt-get "${apt_opts[@]}" source --download-only irrlicht >&2)
dsc=$(ls "$work"/irrlicht_1.8.5*.dsc | head -1)
(cd "$work" && dpkg-source --no-check -x "$dsc" src >&2)

config="$work/src/include/IrrCompileConfig.h"
# the engine's sources have DOS line ends
sed -i 's/^#define _IRR_MATERIAL_MAX_TEXTURES_ 4\(\r\?\)$/#define _IRR_MATERIAL_MAX_TEXTURES_ 8\1/' "$config"
grep -q '^#define _IRR_MATERIAL_MAX_TEXTURES_ 8' "$config" || { echo "could not set eight texture layers" >&2; exit 1; }

NDEBUG=true make -C "$work/src/source/Irrlicht" staticlib -j"$(nproc --ignore=0 2>/dev/null || echo 2)" >&2

mkdir -p "$prefix.tmp/lib" "$prefix.tmp/include"
cp "$work/src/lib/Linux/libIrrlicht.a" "$prefix.tmp/lib/"
cp "$work/src/include/"*.h "$prefix.tmp/include/"
rm -rf "$prefix"; mv "$prefix.tmp" "$prefix"
# the engine's sources stay beside the build: they answer questions its documentation leaves open
rm -rf "$cache/irrlicht-source"; mv "$work/src" "$cache/irrlicht-source"
rm -rf "$work"
echo "$prefix"
