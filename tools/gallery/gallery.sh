#!/usr/bin/env bash
# Writes every kind's first question and its correction, in windows of 1280x800 and 800x600, as PNG
# files into a folder: the candidate's check of each kind (its *_candidate_test, built in the build
# folder given) takes the pictures while it checks them. Needs a display (DISPLAY) for real rendering.
#   tools/gallery/gallery.sh <build dir> <folder>
set -euo pipefail
if (($# != 2)); then
    echo "usage: $0 <build dir> <folder>" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
mkdir -p "$2"
folder=$(cd "$2" && pwd)
mapfile -t checks < <(find "$build/bin" -maxdepth 1 -name 'tests_*_candidate_test' -type f | sort)
if ((${#checks[@]} == 0)); then
    echo "no candidate check built in $build/bin (ninja -C $build tests_<family>_<kind>_candidate_test)" >&2
    exit 1
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A failed check still writes its pictures: they show what is wrong.
printf '%s\n' "${checks[@]}" | TRIVOLA_GALLERY=$folder QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$home \
    xargs -P "${GALLERY_JOBS:-3}" -I{} sh -c '{} showsTheQuestionWhole showsTheCorrectionWhole >/dev/null 2>&1 || true'
echo "$(find "$folder" -name '*.png' | wc -l) pictures in $folder"
