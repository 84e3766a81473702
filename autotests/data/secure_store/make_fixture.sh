#!/bin/sh
# Makes the known-answer secure records with standard tools only: the openssl command line for the digests
# and the cipher, perl's core zlib module for Qt's compressed form. Run from anywhere; writes into this
# script's folder.
#   document.json  the JSON document of the records, in compact form
#   record.bin     15-byte prefix, creation time (ms since the epoch, 8 bytes little-endian, also the salt),
#                  then `openssl enc -aes-256-cbc -K -iv` of qCompress(document.json)
#   future.bin     the same content, made at a creation time in the year 2200
#   key_iv.txt     the key and IV of record.bin: EVP_BytesToKey with SHA-1, 3 iterations, computed by hand
set -eu

# The same values as in autotests/misc/secure_store_test.cpp.
PREFIX=00ff10e1c2a3b4c5d6e7f8091a2b3c
AUTH_TOKEN_ID=3f2504e0-4f89-41d3-9a0c-0305e82c3301
DEVICE_ID=d5a1c2b3-7e6f-4e5f-8a9b-0c1d2e3f4a5b
CREATED_AT=1767225600000 # 2026-01-01T00:00:00Z
FUTURE_CREATED_AT=7258118400000 # 2200-01-01T00:00:00Z

cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

hex_to_file() { printf '%s' "$1" | tr -cd '0-9a-fA-F' | xxd -r -p > "$2"; }
file_to_hex() { xxd -p "$1" | tr -d '\n'; }

printf '%s' '{"selections":[{"id":"s1","names":{"en":"Aptitude","fr":"Épreuve"}},{"id":"s2","seed":9223372036854775807}]}' \
    > document.json
# qCompress: the uncompressed length as 4 bytes big-endian, then a zlib stream at the default level.
perl -MCompress::Zlib -e 'local $/; my $json = <STDIN>; print pack("N", length $json), compress($json)' \
    < document.json > "$work/plain"

# The passphrase: the prefix, then the auth token id and the device id decoded from hexadecimal text.
hex_to_file "$PREFIX" "$work/prefix"
hex_to_file "$AUTH_TOKEN_ID" "$work/token"
hex_to_file "$DEVICE_ID" "$work/device"
cat "$work/prefix" "$work/token" "$work/device" > "$work/passphrase"

# EVP_BytesToKey: D1 = H^3(passphrase salt), Di = H^3(D(i-1) passphrase salt); key and IV are the first 48 bytes.
derive() {
    : > "$work/previous"
    : > "$work/derived"
    for block in 1 2 3; do
        cat "$work/previous" "$work/passphrase" "$1" | openssl dgst -sha1 -binary > "$work/digest"
        for round in 2 3; do
            openssl dgst -sha1 -binary "$work/digest" > "$work/next"
            mv "$work/next" "$work/digest"
        done
        cat "$work/digest" >> "$work/derived"
        cp "$work/digest" "$work/previous"
    done
    derived=$(file_to_hex "$work/derived")
    KEY=$(printf '%s' "$derived" | cut -c1-64)
    IV=$(printf '%s' "$derived" | cut -c65-96)
}

make_record() {
    perl -e 'print pack("q<", $ARGV[0])' "$1" > "$work/salt"
    derive "$work/salt"
    openssl enc -aes-256-cbc -K "$KEY" -iv "$IV" -in "$work/plain" -out "$work/ciphertext"
    cat "$work/prefix" "$work/salt" "$work/ciphertext" > "$2"
}

make_record "$FUTURE_CREATED_AT" future.bin
make_record "$CREATED_AT" record.bin
printf 'key=%s\niv=%s\n' "$KEY" "$IV" > key_iv.txt
