#!/usr/bin/env bash
# Makes the seed corpora of the fuzz targets with standard tools only: from the unit tests' fixtures
# (autotests/data) and, for the readers of the server's replies, from replies recorded from the stand-in
# server. Run from anywhere, with a built stand-in (DEVSERVER, by default build-test/bin/trivola-devserver);
# rewrites every folder beside this script.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
data=$root/autotests/data
devserver=${DEVSERVER:-$root/build-test/bin/trivola-devserver}

fresh() { rm -rf "${here:?}/$1" && mkdir -p "$here/$1"; }
# A seed of a target whose first byte chooses how it reads the rest: the byte (two hexadecimal digits),
# then the file.
with_byte() { { printf '%b' "\\x$1"; cat "$2"; } > "$3"; }

fresh resource_image
cp "$data"/packs/*.rcc "$here/resource_image/"

fresh resource_pack
with_byte 00 "$data/packs/fixture.pak" "$here/resource_pack/pack"
for image in "$data"/packs/*.rcc; do
    with_byte 01 "$image" "$here/resource_pack/sealed-$(basename "$image" .rcc)"
done

fresh push_frame
user='"topic":"user:7a4e2c10-5d3b-4f8a-b1c9-0e6d2f8a3b01"'
printf '{"event":"phx_reply","payload":{"response":{},"status":"ok"},"ref":"1",%s}' "$user" > "$here/push_frame/join-reply"
printf '{"event":"phx_reply","payload":{"status":"ok"},"ref":"0","topic":"phoenix"}' > "$here/push_frame/heartbeat-reply"
printf '{"event":"training_updated","payload":{"a":1},"ref":null,%s}' "$user" > "$here/push_frame/event"
printf '{"event":7,"payload":[1],"ref":3,%s}' "$user" > "$here/push_frame/wrong-types"

fresh secure_store
with_byte 00 "$data/secure_store/record.bin" "$here/secure_store/record"
with_byte 00 "$data/secure_store/future.bin" "$here/secure_store/future"
# Content to seal: the prefix and the time of the fixture record, then qCompress's form of a document.
seal() {
    { printf '\x01'; head -c 23 "$data/secure_store/record.bin"
      perl -MCompress::Zlib -e 'local $/; my $json = <STDIN>; print pack("N", length $json), compress($json)'; }
}
seal < "$data/secure_store/document.json" > "$here/secure_store/sealed-document"
seal < "$data/models/catalogue.json" > "$here/secure_store/sealed-catalogue"
printf '' | seal > "$here/secure_store/sealed-empty"

fresh test_variant_codec
value=0
for seed in '12' '"12"' '" 12 "' '-1' '4294967296' '1e300' '2.5' 'true' 'null' '[1]' '{"a": true}' '"False"' \
    '"4;9"' '" 3 ; 7 "' '"1;2;3"' '"-2147483649;2147483647"' '"[2;4;;8]"' '"2]x[4"' '"[[1;2] ; [3]]"' \
    '"[1;99999999999;x]"' '"[[1;x]; [-2]]"' '"[ [1; 2]; [3] ]"' '"[  ]"' '{"en": "A", "fr": 5, "de": null}' \
    '[[1;2];[3;4]]'; do
    printf '%s' "$seed" > "$here/test_variant_codec/value-$((value++))"
done

fresh question_file
# Settings byte: bit 0 XML, bits 1 to 3 timed, rated, one language at a time, bit 4 one shape only, bit 5 of
# that shape with a statement, bits 6 and 7 its number of wrong answers.
with_byte 00 "$data/core/tests/question_file/rules.csv" "$here/question_file/rules"
with_byte d0 "$data/core/tests/question_file/rules.csv" "$here/question_file/rules-three-wrong"
with_byte 01 "$data/core/tests/question_file/bank.xml" "$here/question_file/bank"
with_byte 6f "$data/core/tests/question_file/bank.xml" "$here/question_file/bank-timed-rated-one-wrong"
printf '\x01<questions><question id="q"><statement>S</statement><answers><answer right="true">R</answer><answer>W</answer></answers><correctionExplanation>E</correctionExplanation></question><question id="broken"><hint>H</hint></question></questions>' \
    > "$here/question_file/malformed"

fresh model_file
# The model, a NUL byte, then its material file.
models=$root/autotests/misc/fixtures/models
{ sed 's/^mtllib .*/mtllib model.mtl/' "$models/cube.obj"; printf '\0'; cat "$models/cube.mtl"; } > "$here/model_file/cube"
sed 's/^mtllib .*/mtllib model.mtl/' "$models/cube.obj" > "$here/model_file/cube-without-material"
# Normals, relative indices, a pentagon, a line and a point, which the sorting by primitive type separates.
printf 'mtllib model.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0.5 1.5 0\nvn 0 0 1\nusemtl M\n%s\n%s\n%s\n%s\0%s\n' \
    'f -5//1 -4//1 -3//1 -1//1 -2//1' 'l 1 2' 'p 3' 'f 1 2 3' 'newmtl M
Kd 1 0 0
d 0.5' > "$here/model_file/mixed-primitives"
# The files that crashed the library, or leaked in it, in the program's own process.
cp "$models"/faults/*.bin "$here/model_file/"

fresh space_model
# The 3D tests' own models with their material files, and the files that crashed the library.
pack=$root/packs/tests/tests
for model in "$pack"/dfaa6d2b-3d09-46bc-8c80-a3a2866cf885/*.obj "$pack"/646e44a5-a810-442d-a22e-c85c9c1acf03/*.obj; do
    material=${model%.obj}.mtl
    { sed 's/^mtllib .*/mtllib model.mtl/' "$model"; printf '\0'; [ -f "$material" ] && cat "$material"; } \
        > "$here/space_model/$(basename "$model" .obj)"
done
cp "$models"/faults/*.bin "$here/space_model/"

fresh text_bank
cp "$data"/tests/verbal/text_bank/*.txt "$here/text_bank/"

fresh symbol_families
(cd "$root/packs/tests/tests/attention/symbol_with_similar_counting" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) \
    > "$here/symbol_families/pack"
# A family of one picture, one without any, and a file that is no picture.
printf 'only/one.png\nempty/\nnotes/readme.txt\n' > "$here/symbol_families/edges"

fresh cube_symbol
# The pack's letters and runes, each under the first byte of a name of its own; an outline that draws nothing.
for svg in "$root"/packs/tests/icons/liberation_serif/F.svg "$root"/packs/tests/icons/futhark/naudiz.svg; do
    with_byte 02 "$svg" "$here/cube_symbol/$(basename "$svg" .svg)"
done
with_byte 00 "$root/packs/tests/icons/futhark/naudiz.svg" "$here/cube_symbol/builtin"
printf "\\x02<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 192 192'><path d='M0 0'/></svg>" > "$here/cube_symbol/empty"

fresh line_bank
for bank in "$data"/tests/verbal/text_questions/*.txt; do
    with_byte 00 "$bank" "$here/line_bank/questions-$(basename "$bank" .txt)"
done
for list in "$data"/tests/verbal/synonyms/*.txt; do
    with_byte 01 "$list" "$here/line_bank/words-$(basename "$list" .txt)"
done

fresh french_dictionary
cp "$data/tests/french_lexicon/words.dic" "$here/french_dictionary/words"
# The same dictionary cut in its compressed data.
head -c 40 "$data/tests/french_lexicon/words.dic" > "$here/french_dictionary/cut"

fresh command_line
# Arguments separated by NUL bytes (\x00).
seed=0
for arguments in '--help' '--help-all' '--version' '-a\x0060' '--force-allotted-time=9223372036854775' \
    '--force-seed\x0018446744073709551615' '-s\x00+1' '-t\x00dc415e32-d8e9-4857-99dd-39c1aace9b0e\x00-r\x00v' \
    '-bcoy' '--benchmark\x00--take-screenshots' '--disable-countdown\x00--disable-telemetry' '--nowhere' \
    '-platform\x00offscreen'; do
    printf '%b' "$arguments" > "$here/command_line/arguments-$((seed++))"
done

# The stand-in's requests, as the client sends them, in the form of the devserver target.
fresh devserver
# The client's headers, with the given content type (JSON by default), and the session where one is given.
headers() {
    printf 'Accept: application/json; charset=utf-8\nAccept-Language: en,*\nContent-Type: %s\nX-App-Version: 26.9.814' \
        "${1:-application/json; charset=utf-8}"
}
signed=$(headers)$'\nX-Session-Id: {session}'
request() { printf '%s\n%s\n\n%s' "$1" "$2" "$3"; }
then_request() { printf '\x1e'; request "$@"; }
variant='{"id":"","test_id":"dc415e32-d8e9-4857-99dd-39c1aace9b0e","selection_ids":[],"allotted_time_ms":60000,"questions_maximum":4,"names":{"en":"Mine"},"briefings":{},"detailed_instructions":{},"scrap_paper_allowed":false,"test_variant_parameters":[{"test_parameter_id":"b2e1d4c3-0001-4000-8000-000000000001","test_variant_id":"","value":"2"}]}'
rehearsal=${variant//\"\"/\"d2a240bc-7302-4503-be28-76afa0b153b0\"}
result='{"app_version":"26.9.814","exam_id":"","finished":true,"id":"{last:id}","max_score":10,"rank_percent":0,"remaining_time_ms":1000,"score":7,"seed":{last:seed},"stanine_class":0,"submitted_at":null,"test_variant_id":"afc45095-73fd-458b-ad0b-512cfccf2072","training_test_variant_id":""}'
device='{"user_name":"u","host_name":"h","kind":"desktop","platform":"linux","os_name":"","os_version":"1.2.3","product_name":"p","qt_prefix":"/usr","qt_version":"6.4.2"}'
seeds=$here/devserver
request "GET /api/selections" "$signed" '' > "$seeds/selections"
request "GET /api/test_variants" "$signed" '' > "$seeds/test_variants"
request "POST /api/test_variants" "$signed" "{\"test_variant\":$variant}" > "$seeds/variant-saved"
{ request "POST /api/test_variants" "$signed" "{\"test_variant\":$variant}"
  then_request "DELETE /api/test_variants/{last:id}" "$signed" ''; } > "$seeds/variant-deleted"
# A plan over a variant whose time is beyond 32 bits would add up times beyond 64.
{ request "POST /api/test_variants" "$signed" "{\"test_variant\":${variant/60000/9223372036854774784}}"
  then_request "POST /api/trainings" "$signed" '{"training":{"allotted_time_ms":1800000,"available_test_ids":["dc415e32-d8e9-4857-99dd-39c1aace9b0e"],"excluded_test_variant_ids":[],"required_test_variant_ids":["{last:id}"],"selection_id":"5b0c7a8e-3f41-4a8e-9c1d-2e6f0a4b7d11"}}'; } \
    > "$seeds/training-of-a-huge-variant"
request "PUT /api/test_variants/d2a240bc-7302-4503-be28-76afa0b153b0" "$signed" "{\"test_variant\":$rehearsal}" \
    > "$seeds/variant-changed"
request "GET /api/instances" "$signed" '' > "$seeds/instances"
request "GET /api/instances?test_variant_id=afc45095-73fd-458b-ad0b-512cfccf2072" "$signed" '' \
    > "$seeds/instances-of-variant"
{ request "POST /api/instances" "$signed" '{"instance":{"test_variant_id":"afc45095-73fd-458b-ad0b-512cfccf2072"}}'
  then_request "PUT /api/instances/{last:id}" "$signed" "{\"instance\":$result}"; } > "$seeds/instance-result"
offline=${result/\{last:id\}/}
request "POST /api/instances" "$signed" "{\"instance\":${offline/\{last:seed\}/42}}" > "$seeds/instance-offline"
request "GET /api/polls" "$signed" '' > "$seeds/polls"
request "POST /api/polls/poll-heard-of/answer" "$signed" '{"answer":"A friend"}' > "$seeds/poll-answer"
request "POST /api/trainings" "$signed" '{"training":{"allotted_time_ms":1800000,"available_test_ids":["dc415e32-d8e9-4857-99dd-39c1aace9b0e"],"excluded_test_variant_ids":[],"required_test_variant_ids":["afc45095-73fd-458b-ad0b-512cfccf2072"],"selection_id":"5b0c7a8e-3f41-4a8e-9c1d-2e6f0a4b7d11"}}' \
    > "$seeds/training"
{ request "GET /api/trainings/active" "$signed" ''
  then_request "POST /api/trainings/{last:id}/abandon" "$signed" ''; } > "$seeds/training-abandoned"
{ request "POST /api/exam_takes" "$signed" '{"exam_take":{"exam_id":"c3f2e5d4-0001-4000-8000-000000000001"}}'
  then_request "GET /api/exam_takes/c3f2e5d4-0001-4000-8000-000000000001" "$signed" ''; } > "$seeds/exam-take"
part() { printf -- '--b\r\nContent-Disposition: form-data; name="%s"%s\r\n\r\n%b\r\n' "$1" "${3:-}" "$2"; }
request "POST /api/tickets" "$(headers 'multipart/form-data; boundary="b"')"$'\nX-Session-Id: {session}' \
    "$(part 'ticket[notify_user_on_new_message]' true; part 'ticket[send_message_copy_to_user]' false
       part 'ticket[subject]' Subject; part 'ticket[ticket_messages][0][message]' Message
       part 'ticket[ticket_messages][0][attachment]' '\x89PNG\r\n\x1a\n' $'; filename="screen.png"\r\nContent-Type: image/png'
       printf -- '--b--\r\n')" > "$seeds/ticket"
request "PUT /api/devices/{device}" "$(headers)" "{\"device\":$device}" > "$seeds/device"
request "POST /api/auth_tokens" "$signed" '' > "$seeds/auth-token"
request "DELETE /api/auth_tokens/by_device/{device}" \
    $'Accept: application/json; charset=utf-8\nAccept-Language: en,*\nContent-Type: application/json; charset=utf-8' '' \
    > "$seeds/auth-tokens-revoked"
request "GET /api/blog_posts/last" "$(headers)" '' > "$seeds/blog-post"
{ printf 'WEBSOCKET /api/socket/websocket?session_id={session}\n\n'
  printf '%s\n' '{"event":"phx_join","payload":{},"ref":"1","topic":"user:{user}"}' \
      '{"event":"heartbeat","payload":{},"ref":"0","topic":"phoenix"}'
  printf '%s' '{"event":"heartbeat","payload":{},"ref":"1","topic":"phoenix"}'; } > "$seeds/push-channel"
request "POST /api/client_log_lines" "$(headers)" '{"client_log_lines":[{"category":"default","device_id":"{device}","execution_id":"1c7e4a3b-9f0d-4e2a-8b6c-5d4f3e2a1b0c","message":"m","number":1,"type":"info"}]}' \
    > "$seeds/log-lines"

# The replies that the models read, recorded from the stand-in with the demo account.
fresh model_json
cp "$data/models/catalogue.json" "$here/model_json/catalogue-offline-copy"
output=$(mktemp)
"$devserver" --port 0 > "$output" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$output"' EXIT
for _ in $(seq 100); do
    grep -q '^Listening on ' "$output" && break
    sleep 0.1
done
url=$(sed -n 's/^Listening on //p' "$output")
[[ -n "$url" ]] || { echo "The stand-in server did not start" >&2; exit 1; }
call() {
    local method=$1 path=$2 body=${3:-}
    curl -s -X "$method" -H 'Accept: application/json; charset=utf-8' -H 'Accept-Language: en,*' \
        -H 'Content-Type: application/json; charset=utf-8' -H 'X-App-Version: 26.9.814' \
        ${session_id:+-H "X-Session-Id: $session_id"} ${body:+--data-binary "$body"} "$url$path"
}
first_id() { grep -o '"id":"[^"]*"' | head -n 1 | cut -d '"' -f 4; }
device_id=$(call POST /api/devices "{\"device\":$device}" | first_id)
session_reply=$(call POST /api/sessions "{\"credentials\":{\"mail\":\"demo@trivola.test\",\"password\":\"pilot-demo\"},\"device\":${device/\{/\{\"id\":\"$device_id\",},\"execution_id\":\"1c7e4a3b-9f0d-4e2a-8b6c-5d4f3e2a1b0c\"}")
printf '%s' "$session_reply" > "$here/model_json/session"
session_id=$(printf '%s' "$session_reply" | first_id)
call GET /api/selections > "$here/model_json/selections"
call GET /api/test_variants > "$here/model_json/test_variants"
call GET /api/polls > "$here/model_json/polls"
instance=$(call POST /api/instances '{"instance":{"test_variant_id":"afc45095-73fd-458b-ad0b-512cfccf2072"}}')
printf '%s' "$instance" > "$here/model_json/instance"
instance_id=$(printf '%s' "$instance" | first_id)
seed=$(printf '%s' "$instance" | sed -n 's/.*"seed":\([0-9]*\).*/\1/p')
finished=${result/\{last:id\}/$instance_id}
call PUT "/api/instances/$instance_id" "{\"instance\":${finished/\{last:seed\}/$seed}}" \
    > "$here/model_json/instance-result"
call GET '/api/instances?test_variant_id=afc45095-73fd-458b-ad0b-512cfccf2072' > "$here/model_json/instances"
call GET /api/trainings/active > "$here/model_json/training"
# Selections and variants in one body: the variants then find their tests.
{ printf '{"selections":'; call GET /api/selections | sed 's/^{"selections":\(.*\)}$/\1/'
  printf ',"test_variants":'; call GET /api/test_variants | sed 's/^{"test_variants":\(.*\)}$/\1/'; printf '}'; } \
    > "$here/model_json/catalogue-and-variants"
