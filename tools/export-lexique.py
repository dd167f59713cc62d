#!/usr/bin/python3
"""Export the French lexicon of Debian's python3-grammalecte as word forms.

Writes one "FORM<TAB>fc" line per distinct word form, sorted, in UTF-8,
where fc is 1 when every kept analysis of the form is a conjugated verb
form (anything but the infinitive) and 0 otherwise.  Forms are written as
the lexicon spells them; normalisation is left to the C++ builder.

Usage: /usr/bin/python3 tools/export-lexique.py [--out FILE]
"""

import argparse
import contextlib
import os
import sys

try:
    from grammalecte.graphspell.ibdawg import IBDAWG
except ImportError as error:
    sys.exit(f"export-lexique: cannot import grammalecte ({error}); "
             "install the Debian package python3-grammalecte and run "
             "this script with /usr/bin/python3")

# All spelling variants: classic, 1990 reform and modern.
DICTIONARY = "fr-allvars.json"

# Tag prefixes of analyses that are not ordinary words, as grammalecte
# writes them: ":M1" first names, ":M2" surnames, ":MP" other proper
# names, ":ÉM" part of a proper name ("ibn"), ":@p"/":@s" punctuation and
# signs, ":Zp" prefixes ("anti", "http") and ":Zs" suffixes ("com", "fr").
# ":X" is not among them: grammalecte uses it for negation adverbs
# ("ne", "pas").
SKIPPED_CATEGORIES = (":M", ":ÉM", ":@", ":Zp", ":Zs")

# Unit symbols ("km", "kg", "mgr") are nouns qualified by ";S", so that
# marker can appear after the category.  Spelled-out units ("kilomètre")
# carry ";U" instead and are kept.
SYMBOL_MARKER = ";S"


def is_skipped(tags):
    return tags.startswith(SKIPPED_CATEGORIES) or SYMBOL_MARKER in tags


def is_conjugated_verb(tags):
    return tags.startswith(":V") and ":Y" not in tags


def read_forms():
    """Return a dict mapping each kept form to its fc flag (True = 1)."""
    # The library prints its loading notes on stdout, which may be our output.
    with contextlib.redirect_stdout(sys.stderr):
        lexicon = IBDAWG(DICTIONARY)

    conjugated = {}
    for form, _lemma, tags in lexicon.select():
        if any(c.isupper() for c in form) or is_skipped(tags):
            continue
        # A form has one entry per analysis; it stays fc = 1 only if all do.
        conjugated[form] = conjugated.get(form, True) and is_conjugated_verb(tags)
    return conjugated


def write_forms(conjugated, stream):
    for form in sorted(conjugated):
        stream.write(f"{form}\t{int(conjugated[form])}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", metavar="FILE",
                        help="write to FILE instead of standard output")
    args = parser.parse_args()

    conjugated = read_forms()

    if args.out is None:
        sys.stdout.reconfigure(encoding="utf-8", newline="\n")
        write_forms(conjugated, sys.stdout)
        return

    # Write next to the target and rename, so FILE is never left half-written.
    temporary = args.out + ".tmp"
    try:
        with open(temporary, "w", encoding="utf-8", newline="\n") as stream:
            write_forms(conjugated, stream)
        os.replace(temporary, args.out)
    except BaseException:
        with contextlib.suppress(FileNotFoundError):
            os.unlink(temporary)
        raise


if __name__ == "__main__":
    main()
