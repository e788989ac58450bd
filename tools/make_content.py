#!/usr/bin/env python3
"""Regenerates the catalogue of every language under content/ (or another folder):

    python3 tools/make_content.py                     # everything, into content/
    python3 tools/make_content.py --out /tmp/c        # into another folder
    python3 tools/make_content.py --only daily        # one part: levels, daily, sets, presentation, backgrounds or icons
    python3 tools/make_content.py --language German   # one language's levels, daily stages, sets and texts

English lies in loose files, every other language in its pack, Packs/<Name>.pack (levelgen/pack.py).
Same word lists, same seed -> byte-identical files. The files of each part are replaced as a
whole, so a level that the catalogue no longer has disappears too. See tools/README.md.
"""
import argparse
import multiprocessing
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import backgrounds, catalogue, daily, explore, icons, levels, logo, pack, palette, presentation, sets  # noqa: E402
from levelgen import texts  # noqa: E402
from levelgen.sdkjson import dumps, loads  # noqa: E402
from levelgen.words import Lexicon  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PARTS = ("levels", "daily", "sets", "presentation", "backgrounds", "icons")
LANGUAGE_PARTS = ("levels", "daily", "sets")

_lexicon = None
_seed = None


def _init_worker(master_seed, language):
    global _lexicon, _seed
    _lexicon = Lexicon(name=language)
    _seed = master_seed


def _seed_infos(words_caps):
    return [((w, cap), levels.seed_info(_lexicon, w, cap)) for (w, cap) in words_caps]


def _spelled(word):
    return _lexicon.board_words_from(word)


def _build(spec):
    return spec.id, dumps(levels.build_level(spec, _lexicon, _seed))


def _write(root, relative, text):
    path = os.path.join(root, relative)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def _fresh_dir(root, relative):
    path = os.path.join(root, relative)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)


class Output:
    """Where one language's files go: loose files under the content folder (English), or the
    entries of the language's pack, written when the language is done. A part's folder is
    replaced as a whole either way."""

    def __init__(self, root, language):
        self.root = root
        self.language = language
        self.entries = None
        if catalogue.packed(language):
            path = os.path.join(root, pack.pack_path(language))
            self.entries = {}
            if os.path.exists(path):
                old = pack.Pack(path)
                self.entries = {name: old.read(name) for name in old.names()}

    def fresh(self, folder):
        if self.entries is None:
            _fresh_dir(self.root, folder)
        else:
            self.entries = {n: d for n, d in self.entries.items() if not n.startswith(folder + "/")}

    def write(self, relative, text):
        if self.entries is None:
            _write(self.root, relative, text)
        else:
            self.entries[relative[:-len(".json")]] = text.encode("utf-8")

    def close(self):
        if self.entries is not None:
            pack.write(os.path.join(self.root, pack.pack_path(self.language)), self.entries)


def make_levels(out, lexicon, master_seed, jobs):
    # What each candidate seed spells is worked out on all processes first; the choice of
    # seeds and board words then runs in catalogue order, the layouts on all processes again.
    language = out.language
    candidates = [(w, cap) for w in lexicon.board if 5 <= len(w) <= 8 for cap in levels.seed_caps(len(w))]
    chunks = [candidates[i:i + 512] for i in range(0, len(candidates), 512)]
    out.fresh(os.path.dirname(catalogue.level_path(0, language)))
    with multiprocessing.Pool(max(1, jobs), _init_worker, (master_seed, language)) as pool:
        infos = dict(item for chunk in pool.imap(_seed_infos, chunks) for item in chunk)
        specs = levels.choose_seeds(levels.all_specs(master_seed, lexicon), lexicon, master_seed, infos)
        seeds = [spec.seed for spec in specs]
        spelled = dict(zip(seeds, pool.imap(_spelled, seeds, chunksize=256)))
        specs = levels.choose_words(specs, lexicon, master_seed, spelled)
        for level_id, text in pool.imap(_build, specs, chunksize=64):
            out.write(catalogue.level_path(level_id, language), text)
    return len(specs)


def make_daily(out, lexicon, master_seed):
    stages = daily.build_all(lexicon, master_seed)
    out.fresh(os.path.dirname(catalogue.daily_path(0, 0, 1, out.language)))
    for (week, day, stage), asset in stages.items():
        out.write(catalogue.daily_path(week, day, stage, out.language), dumps(asset))
    return len(stages)


def make_sets(out):
    root, language = out.root, out.language
    assets, set_texts = sets.build_all(language)
    out.fresh(os.path.dirname(catalogue.set_path(0, language)))
    for relative, asset in assets.items():
        if relative.startswith("Sets/" + language + "/"):
            out.write(relative, dumps(asset))
        elif language == catalogue.LANGUAGE:
            _write(root, relative, dumps(asset))   # the arena and daily sets, shared by every language
    table = os.path.join(root, catalogue.localization_path(language))
    existing = []
    if os.path.exists(table):
        with open(table, encoding="utf-8") as f:
            existing = list(loads(f.read()).get("TextDict", {}).items())
    owned = set_texts + explore.build_all(language)[1]
    if language == catalogue.LANGUAGE:
        existing = [(k, v) for k, v in existing if not explore.owned_text_key(k)]
    else:
        # The other languages' tables follow the English one: every English key in its order,
        # the generated texts from the tools' own translations, the others from the texts table.
        existing = texts.table_entries(language, os.path.join(root, catalogue.localization_path()))
    os.makedirs(os.path.dirname(table), exist_ok=True)
    _write(root, catalogue.localization_path(language), sets.localization_text(existing, owned))
    if language == catalogue.LANGUAGE:
        _fresh_dir(root, os.path.dirname(catalogue.ALPHA_CONFIG_PATH))
        _write(root, catalogue.ALPHA_CONFIG_PATH, dumps(palette.alpha_config()))
    return len(assets) + 1


def make_presentation(root):
    _fresh_dir(root, os.path.dirname(presentation.ANIMATION_CONFIG_PATH))
    _write(root, presentation.ANIMATION_CONFIG_PATH, dumps(presentation.animation_config()))
    _write(root, presentation.VFX_CONFIG_PATH, dumps(presentation.vfx_config()))
    _write(root, explore.EXPLORE_CONFIG_PATH, dumps(explore.build_all()[0]))
    _write(root, backgrounds.ANIMATION_CONFIG_PATH, dumps(backgrounds.animation_config()))
    return 4


def make_backgrounds(root, jobs):
    _fresh_dir(root, backgrounds.FOLDER)
    entries = backgrounds.background_list()
    with multiprocessing.Pool(jobs) as pool:
        made = pool.map(backgrounds.build, entries, chunksize=16)
    for relative, data in made:
        with open(os.path.join(root, relative), "wb") as f:
            f.write(data)
    return len(made)


def make_icons(root, jobs):
    _fresh_dir(root, icons.FOLDER)
    with multiprocessing.Pool(jobs) as pool:
        made = pool.map(icons.build, icons.icon_names())
    made.append(logo.build())   # the game's logo, shown by the templates as the icons are
    for relative, data in made:
        with open(os.path.join(root, relative), "wb") as f:
            f.write(data)
    return len(made)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(REPO, "content"), help="content folder to write")
    parser.add_argument("--only", choices=PARTS, action="append", help="generate only this part")
    parser.add_argument("--seed", type=int, default=catalogue.MASTER_SEED, help="master seed")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1),
                        help="processes that build levels (the result does not depend on it)")
    parser.add_argument("--language", action="append", choices=catalogue.LANGUAGE_NAMES,
                        help="only this language's levels, daily stages, sets and texts (and no shared part)")
    args = parser.parse_args(argv)
    parts = args.only or (LANGUAGE_PARTS if args.language else PARTS)
    os.makedirs(args.out, exist_ok=True)
    started = time.time()
    for language in args.language or catalogue.LANGUAGE_NAMES:
        if not any(part in parts for part in LANGUAGE_PARTS):
            break
        lexicon = Lexicon(name=language)
        out = Output(args.out, language)
        if "levels" in parts:
            print(f"{language} levels: {make_levels(out, lexicon, args.seed, args.jobs)} files")
        if "daily" in parts:
            print(f"{language} daily: {make_daily(out, lexicon, args.seed)} files")
        if "sets" in parts:
            print(f"{language} sets: {make_sets(out)} files")
        out.close()
    if "presentation" in parts:
        print(f"presentation: {make_presentation(args.out)} files")
    if "backgrounds" in parts:
        print(f"backgrounds: {make_backgrounds(args.out, args.jobs)} files")
    if "icons" in parts:
        print(f"icons: {make_icons(args.out, args.jobs)} files")
    print(f"done in {time.time() - started:.1f} s")


if __name__ == "__main__":
    main()
