#!/bin/sh
# Makes the known-answer resource pack fixtures with standard tools only: Qt's resource compiler in binary
# mode and the openssl command line. Run from anywhere; writes into this script's folder.
#   image.rcc      resource image (format version 3, uncompressed) of content/ under the prefix /fixture
#   image-v1.rcc, image-v2.rcc, image-zlib.rcc, image-zstd.rcc, empty.rcc   other shapes of rcc's output
#   fixture.pak    the 8 salt bytes, then `openssl enc -aes-256-cbc -md sha256` of image.rcc
#   key_iv.txt     the key and IV that openssl derived (EVP_BytesToKey, SHA-256, 1 iteration)
set -eu

RCC=${RCC:-/usr/lib/qt6/libexec/rcc}
SALT=0123456789abcdef
# Test-only passphrase (128 letters and digits), the same as in the tests.
FIXTURE_PASSPHRASE=FixturePassphrase0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL
export FIXTURE_PASSPHRASE
# Fixed file times, so that the images are the same on every run.
SOURCE_DATE_EPOCH=1700000000
export SOURCE_DATE_EPOCH

cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/content/sub"
printf 'Hello from the fixture pack.\n' > "$work/content/hello.txt"
printf 'Nested file of the fixture pack.\n' > "$work/content/sub/data.txt"
# Compressible enough for rcc to store it compressed when asked to.
for i in 1 2 3 4 5 6 7 8; do printf 'line %s of a repetitive text\n' "$i"; done > "$work/content/long.txt"
cat > "$work/content/fixture.qrc" <<QRC
<!DOCTYPE RCC><RCC version="1.0">
<qresource prefix="/fixture">
<file>hello.txt</file>
<file>sub/data.txt</file>
<file>long.txt</file>
</qresource>
</RCC>
QRC
printf '<!DOCTYPE RCC><RCC version="1.0">\n<qresource/>\n</RCC>\n' > "$work/empty.qrc"

"$RCC" --binary --no-compress "$work/content/fixture.qrc" -o image.rcc
"$RCC" --binary --no-compress --format-version 1 "$work/content/fixture.qrc" -o image-v1.rcc
"$RCC" --binary --no-compress --format-version 2 "$work/content/fixture.qrc" -o image-v2.rcc
"$RCC" --binary --compress-algo zlib --threshold 0 "$work/content/fixture.qrc" -o image-zlib.rcc
"$RCC" --binary --compress-algo zstd --threshold 0 "$work/content/fixture.qrc" -o image-zstd.rcc
"$RCC" --binary "$work/empty.qrc" -o empty.rcc 2>/dev/null

# With an explicit salt, openssl writes the bare ciphertext: the pack format puts the salt in front.
printf '%s' "$SALT" | xxd -r -p > "$work/salt"
openssl enc -aes-256-cbc -md sha256 -S "$SALT" -pass env:FIXTURE_PASSPHRASE -in image.rcc -out "$work/ciphertext" \
    2>/dev/null
cat "$work/salt" "$work/ciphertext" > fixture.pak
openssl enc -aes-256-cbc -md sha256 -S "$SALT" -pass env:FIXTURE_PASSPHRASE -P 2>/dev/null \
    | grep -E '^(key|iv) *=' | tr -d ' ' > key_iv.txt
