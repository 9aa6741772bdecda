#!/bin/bash
# Every catalogue whole: each language of data/po/LINGUAS has a Qt Linguist catalogue for every
# library and a .po file for the menu entry and the AppStream file, and each holds every text of
# the sources, translated, with as many plural forms as Qt Linguist's rules give its language.
# Then what lupdate, lrelease and msgfmt let through (check_catalogues.py): the numbered places
# of each text, French spacing, Japanese and Chinese marks, and the first letter of a
# right-to-left AppStream paragraph; and that each of those checks catches its fault in a
# broken copy of one catalogue.
# Usage: translations_test.sh <source dir> <lupdate> <lrelease>
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 <source dir> <lupdate> <lrelease>" >&2
    exit 2
fi
source=$(cd "$1" && pwd)
lupdate=$2
lrelease=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
    echo "FAIL $1"
    failed=1
}

mapfile -t languages < <(grep -v '^#' "$source/data/po/LINGUAS")
[ ${#languages[@]} -gt 0 ] || fail "no language in data/po/LINGUAS"

for library in "$source"/src/*/; do
    library=$(basename "$library")
    [ -d "$source/src/$library/translations" ] || continue
    for ts in "$source/src/$library/translations"/*.ts; do
        language=${ts##*/"${library}"_}
        language=${language%.ts}
        # Matched in the shell: bash's printf writes a line at a time, so a grep -q that quits at
        # the first match can leave it writing into a closed pipe, which pipefail takes for a
        # language missing.
        [ "$language" = en ] || [[ " ${languages[*]} " == *" $language "* ]] ||
            fail "$library: $language is not in data/po/LINGUAS"
    done
    for language in "${languages[@]}"; do
        ts=$source/src/$library/translations/${library}_$language.ts
        [ -f "$ts" ] || { fail "$library: no catalogue for $language"; continue; }
        # lupdate brings a copy up to date with the sources as the target update_translations
        # does: a text missing from the catalogue or no longer in the sources, or a plural
        # message with fewer or more forms than the language has, changes the copy.
        copy=$scratch/$(basename "$ts")
        cp "$ts" "$copy"
        "$lupdate" -silent -tr-function-alias translate+=Translate -locations none -no-obsolete \
            "$source/src/$library" -ts "$copy" >"$scratch/lupdate.log" 2>&1 ||
            { fail "$library/$language: lupdate"; cat "$scratch/lupdate.log"; continue; }
        diff -u "$ts" "$copy" >"$scratch/diff.log" ||
            { fail "$library/$language: not up to date with the sources"; cat "$scratch/diff.log"; }
        if grep -nE 'type="(unfinished|vanished|obsolete)"|<(translation|numerusform)>\s*</' "$copy"; then
            fail "$library/$language: unfinished or empty translations"
        fi
        "$lrelease" "$copy" -qm "$scratch/out.qm" >"$scratch/lrelease.log" 2>&1 ||
            { fail "$library/$language: lrelease"; cat "$scratch/lrelease.log"; continue; }
        if ! grep -q ' 0 unfinished)' "$scratch/lrelease.log" ||
            grep -qiE 'ignored|untranslated|error|warning|removed' "$scratch/lrelease.log"; then
            fail "$library/$language: lrelease reports"
            cat "$scratch/lrelease.log"
        fi
    done
done

# The menu entry's and the AppStream file's texts: the template as the target
# update_translations extracts it, and every .po file translating each of its texts.
cmake -DSOURCE_DIR="$source" -DPOT="$scratch/quervalsk.pot" -DPOT_ONLY=ON \
    -P "$source/cmake/UpdatePo.cmake" >"$scratch/pot.log" 2>&1 ||
    { fail "xgettext"; cat "$scratch/pot.log"; }
for language in "${languages[@]}"; do
    po=$source/data/po/$language.po
    [ -f "$po" ] || { fail "po: no $language.po"; continue; }
    # msgfmt asks for the plural rule only of a file with a plural message, and the menu entry
    # has none yet: a translator adding one would otherwise have no rule to count by.
    grep -q '^"Plural-Forms: nplurals=[0-9]' "$po" || fail "po/$language: no Plural-Forms header"
    msgfmt --check --statistics -o /dev/null "$po" >"$scratch/msgfmt.log" 2>&1 ||
        { fail "po/$language: msgfmt --check"; cat "$scratch/msgfmt.log"; continue; }
    if grep -qE 'fuzzy|untranslated' "$scratch/msgfmt.log"; then
        fail "po/$language: $(cat "$scratch/msgfmt.log")"
    fi
    # msgmerge brings a copy up to date as the target update_translations does: a translator's
    # note of the templates missing from the file, or a text no longer in them, changes the copy.
    cp "$po" "$scratch/merged.po"
    msgmerge --quiet --update --backup=none --no-wrap --no-location "$scratch/merged.po" \
        "$scratch/quervalsk.pot"
    diff -u <(grep -v '^"POT-Creation-Date: ' "$po") \
        <(grep -v '^"POT-Creation-Date: ' "$scratch/merged.po") >"$scratch/diff.log" ||
        { fail "po/$language: not up to date with the templates"; cat "$scratch/diff.log"; }
    msgcmp "$po" "$scratch/quervalsk.pot" >"$scratch/msgcmp.log" 2>&1 ||
        { fail "po/$language: not every text of the templates translated"; cat "$scratch/msgcmp.log"; }
done

# What lrelease and msgfmt let through.
check=(/usr/bin/python3 "$source/tests/check_catalogues.py" --lrelease "$lrelease"
    --metainfo "$source/data/io.github.quervalsk.Quervalsk.metainfo.xml.in")
"${check[@]}" "$source"/src/*/translations/*.ts "$source"/data/po/*.po \
    >"$scratch/check.log" 2>&1 || { fail "catalogue checks"; cat "$scratch/check.log"; }

# Each of those checks catches its fault in a copy of one catalogue, broken by a sed script as
# a translator might break it: caught WHAT CATALOGUE SCRIPT WORDS, where WORDS are what the
# check must say of it.
mkdir "$scratch/broken"
caught() {
    local what=$1 catalogue=$source/$2 script=$3 words=$4 copy
    copy=$scratch/broken/$(basename "$catalogue")
    sed "$script" "$catalogue" >"$copy"
    if cmp -s "$catalogue" "$copy"; then
        fail "$2 is not broken by $script, which was to make $what"
    elif "${check[@]}" "$copy" >"$scratch/broken.log" 2>&1 ||
        ! grep -qF -- "$words" "$scratch/broken.log"; then
        fail "the check let $what through"
        cat "$scratch/broken.log"
    fi
}
caught "a dropped place" src/form1/translations/form1_de.ts 's/Zeile %4\./Zeile %3./' \
    'holds %1 %2 %3 %3, not %1 %2 %3 %4'
caught "a count left out of a form for many" src/form1/translations/form1_ru.ts \
    '0,/%n ходов/s//ходов/' 'form 2 leaves out %n'
caught "a plain space before a French colon" src/form1/translations/form1_fr.ts \
    's/libres&#xa0;:/libres :/' 'no no-break space before ":"'
caught "an ASCII colon in Japanese" src/form1/translations/form1_ja.ts 's/空きマス：/空きマス:/' \
    'ASCII ":"'
caught "an Arabic paragraph that begins with the name" data/po/ar.po \
    's/^msgstr "لعبة Quervalsk/msgstr "Quervalsk/' 'not a letter of the arabic script'

[ $failed = 0 ] || exit 1
echo "all ${#languages[@]} languages whole: $(ls "$source"/src/*/translations/*.ts | wc -l) catalogues, ${#languages[@]} .po files"
