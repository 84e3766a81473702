#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says, or writes a string
# literal in another style than Qt::StringLiterals (u"…"_s); lists what is wrong.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . \( -path './build*' -o -path './.git' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
status=0
clang-format --dry-run --Werror "${files[@]}" || status=1
if grep -nE 'QStringLiteral\(|"_qs\b' "${files[@]}"; then
    echo "String literals are written u\"…\"_s (Qt::StringLiterals)" >&2
    status=1
fi
exit $status
