#!/bin/bash
# verbulon-cli against the pipeline a player would type instead over a flat list of the same
# words, each as a whole process, measured with hyperfine in this one run. Prints for each search
# the ratio CLI / pipeline, the floor of the search (start a process, open the store, read the
# tables the search scans, nothing else: bench/storefloor.cpp) and the ratio CLI / floor. The
# word check finds its row through the table's index: its floor is the opening alone.
#
#   bash bench/cli-vs-grep.sh [BIN_DIR]     (default: build/bin of this tree)
#
# VERBULON_CLI=/path/to/verbulon-cli measures another build of the CLI on the same store.
# Benchmarks are run by hand, on a machine as idle as can be: the load is printed first.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$here/build/bin}" && pwd)
cli=${VERBULON_CLI:-$bin/verbulon-cli}
store=$bin/verbulonbd2pass4fc.db
floor=$bin/storefloor
runs=${RUNS:-30}
command -v hyperfine >/dev/null || { echo "hyperfine est requis (apt install hyperfine)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The flat list: one word a line, as --dump writes the store (sorted), without the fc column.
"$bin/verbulon-mkstore" --dump "$store" | cut -f1 >"$work/mots.txt"
words=$work/mots.txt

# name | CLI arguments | pipeline | tables read (lengths, for the floor)
pairs=(
    "verifier MAISON|verifier MAISON|grep -x MAISON $words|"
    "anagrammes ARBRE|anagrammes ARBRE|grep -x '.....' $words | grep A | grep B | grep E | grep 'R.*R'|5"
    "anagrammes AEINRST|anagrammes AEINRST|grep -x '.......' $words | grep A | grep E | grep I | grep N | grep R | grep S | grep T|7"
    "lettres AEINRST 5|lettres AEINRST 5|grep -xE '[AEINRST]{5}' $words | grep -vE '(.).*\\1'|5"
    "n+1 ARBRE|n+1 ARBRE|grep -x '......' $words | grep A | grep B | grep E | grep 'R.*R'|6"
    "n+1 AEINRST|n+1 AEINRST|grep -x '........' $words | grep A | grep E | grep I | grep N | grep R | grep S | grep T|8"
    "pivots ART|pivots ART|grep -xE '.ART|ART.' $words|4"
    "rallonges RAT|rallonges RAT|grep -E '.RAT|RAT.' $words | sort|4 5 6 7 8 9 10 11 12 13 14 15"
    "rallonges RA|rallonges RA|grep -E '.RA|RA.' $words | sort|3 4 5 6 7 8 9 10 11 12 13 14 15"
    "criteres --structure MA?SON|criteres --structure MA?SON|grep -x 'MA.SON' $words|6"
    "criteres --commence MAI|criteres --commence MAI|grep '^MAI' $words|2 3 4 5 6 7 8 9 10 11 12 13 14 15"
    "criteres --finit TION|criteres --finit TION|grep 'TION\$' $words|2 3 4 5 6 7 8 9 10 11 12 13 14 15"
)

mean() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["mean"])' "$@"; }

echo "charge : $(uptime)"
echo "CLI : $cli"
above=()
printf '%-30s %9s %9s %7s %9s %7s\n' recherche "CLI ms" "grep ms" CLI/grep "plancher" CLI/pl.
for pair in "${pairs[@]}"; do
    # The first two fields and the last are cut off; the pipeline between them keeps its own "|".
    name=${pair%%|*} rest=${pair#*|}
    arguments=${rest%%|*} rest=${rest#*|}
    pipeline=${rest%|*} tables=${rest##*|}
    hyperfine --warmup 3 --runs "$runs" --style none --export-json "$work/r.json" \
        "$cli --base $store $arguments >/dev/null 2>&1" "$pipeline >/dev/null" "$floor $tables >/dev/null" \
        >/dev/null 2>&1
    c=$(mean "$work/r.json" 0) g=$(mean "$work/r.json" 1) f=$(mean "$work/r.json" 2)
    python3 -c 'import sys; c,g,f=map(float,sys.argv[2:]); print("%-30s %9.2f %9.2f %7.2f %9.2f %7.2f" % (sys.argv[1], c*1e3, g*1e3, c/g, f*1e3, c/f))' \
        "$name" "$c" "$g" "$f"
    if python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) > float(sys.argv[2]) else 1)' "$f" "$g"; then
        above+=("$name")
    fi
done
if ((${#above[@]})); then
    joined=$(printf '%s, ' "${above[@]}")
    echo "Plancher au-dessus de la commande grep : ${joined%, }."
    echo "  Démarrer un programme Qt et ouvrir la base chiffrée, puis déchiffrer chaque page des tables"
    echo "  lues (AES et HMAC par page de 1 Ko) coûte déjà plus que grep sur la liste à plat, lue à la"
    echo "  vitesse de la mémoire : aucune de ces recherches ne peut passer sous la commande grep."
fi

# The shortest search against a bare Qt Core program that opens the store.
hyperfine --warmup 3 --runs "$runs" --style none --export-json "$work/r.json" \
    "$cli --base $store verifier MAISON >/dev/null 2>&1" "$floor >/dev/null" >/dev/null 2>&1
c=$(mean "$work/r.json" 0) f=$(mean "$work/r.json" 1)
python3 -c 'import sys; c,f=map(float,sys.argv[1:]); print("verifier MAISON / programme Qt Core qui ouvre la base : %.2f (%.2f ms / %.2f ms)" % (c/f, c*1e3, f*1e3))' "$c" "$f"
echo "charge : $(uptime)"
