"""Resource packs: the catalogue of one language in one file, "Packs/<Name>.pack" under content/,
holding every resource whose path names that language as its second segment ("Levels/German/12",
"DailyLevels/German/0_0_1", "Sets/German/German12") under that path. The game's content layer
(platform/engine/ResourcePack) opens a pack once and reads an entry by its path; the validator and
the regeneration check read through ContentReader, which answers a resource path from its loose
file or from its pack in the same order as the game: the loose file first.

Layout (integers little-endian):

    "SOVIPACK"  u32 version (1)  u32 entry count  u32 dictionary size  dictionary bytes
    per entry, sorted by path bytes: u16 path size, path (UTF-8), u32 offset, u32 stored size, u32 size
    the entries' data: each compressed on its own as raw deflate with the preset dictionary

Entries are compressed one by one, so that reading one inflates only its own few hundred bytes; the
preset dictionary (up to 32 KiB of the pack's own entries, spread over the pack) gives small JSON
records most of the ratio a whole-file compression would."""
import os
import struct
import zlib

from .sdkjson import loads

MAGIC = b"SOVIPACK"
VERSION = 1
FOLDER = "Packs"
DICTIONARY_SIZE = 32 * 1024
_HEADER = struct.Struct("<8sIII")
_ENTRY = struct.Struct("<III")


def pack_path(name):
    return f"{FOLDER}/{name}.pack"


def pack_name(resource_path):
    """The pack that may hold a resource path: its second segment, or None."""
    parts = resource_path.split("/")
    return parts[1] if len(parts) >= 3 else None


def _dictionary(entries):
    """Whole entries taken at even steps over the pack until 32 KiB are full, the first last
    (zlib reaches the end of a dictionary most cheaply)."""
    paths = sorted(entries)
    out = []
    size = 0
    step = max(1, len(paths) // 64)
    for i in range(0, len(paths), step):
        data = entries[paths[i]]
        if size + len(data) > DICTIONARY_SIZE:
            break
        out.append(data)
        size += len(data)
    return b"".join(reversed(out))


def write(path, entries):
    """Writes a pack of {resource path: bytes}. The same entries give the same file."""
    dictionary = _dictionary(entries)
    names = sorted(entries, key=lambda p: p.encode("utf-8"))
    blobs = []
    for name in names:
        c = zlib.compressobj(9, zlib.DEFLATED, -15, 9, zlib.Z_DEFAULT_STRATEGY, dictionary)
        blobs.append(c.compress(entries[name]) + c.flush())
    index_size = sum(2 + len(n.encode("utf-8")) + _ENTRY.size for n in names)
    offset = _HEADER.size + len(dictionary) + index_size
    index = []
    for name, blob in zip(names, blobs):
        encoded = name.encode("utf-8")
        index.append(struct.pack("<H", len(encoded)) + encoded + _ENTRY.pack(offset, len(blob), len(entries[name])))
        offset += len(blob)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(_HEADER.pack(MAGIC, VERSION, len(names), len(dictionary)))
        f.write(dictionary)
        f.write(b"".join(index))
        f.write(b"".join(blobs))


class Pack:
    """An open pack: its index read once, entries read by path."""

    def __init__(self, path):
        self.path = path
        with open(path, "rb") as f:
            self._data = f.read()
        magic, version, count, dictionary_size = _HEADER.unpack_from(self._data, 0)
        if magic != MAGIC or version != VERSION:
            raise ValueError(f"{path}: not a resource pack")
        at = _HEADER.size
        self._dictionary = self._data[at:at + dictionary_size]
        at += dictionary_size
        self.index = {}
        for _ in range(count):
            (length,) = struct.unpack_from("<H", self._data, at)
            name = self._data[at + 2:at + 2 + length].decode("utf-8")
            at += 2 + length
            self.index[name] = _ENTRY.unpack_from(self._data, at)
            at += _ENTRY.size

    def names(self):
        return self.index.keys()

    def read(self, name):
        entry = self.index.get(name)
        if entry is None:
            return None
        offset, stored, size = entry
        d = zlib.decompressobj(-15, zdict=self._dictionary)
        data = d.decompress(self._data[offset:offset + stored]) + d.flush()
        if len(data) != size:
            raise ValueError(f"{self.path}: {name} is damaged")
        return data


class ContentReader:
    """Resource files of a content folder by their path with the extension ("Levels/German/12.json"):
    the loose file when there is one, else the entry of the language's pack."""

    def __init__(self, root):
        self.root = root
        self._packs = {}

    def pack(self, name):
        if name not in self._packs:
            path = os.path.join(self.root, pack_path(name))
            self._packs[name] = Pack(path) if os.path.exists(path) else None
        return self._packs[name]

    def _packed(self, relative):
        base, dot, extension = relative.rpartition(".")
        if not dot or extension != "json" or pack_name(base) is None:
            return None, None
        return self.pack(pack_name(base)), base

    def read(self, relative):
        """The bytes of a resource file, or None."""
        path = os.path.join(self.root, relative)
        if os.path.exists(path):
            with open(path, "rb") as f:
                return f.read()
        pack, base = self._packed(relative)
        return pack.read(base) if pack else None

    def exists(self, relative):
        if os.path.exists(os.path.join(self.root, relative)):
            return True
        pack, base = self._packed(relative)
        return bool(pack) and base in pack.index

    def read_json(self, relative):
        data = self.read(relative)
        return None if data is None else loads(data.decode("utf-8"))

    def list_json(self, folder):
        """The ".json" names in a resource folder ("Levels/German"), loose or packed."""
        out = set()
        path = os.path.join(self.root, folder)
        if os.path.isdir(path):
            out |= {n for n in os.listdir(path) if n.endswith(".json")}
        name = pack_name(folder + "/x")
        pack = self.pack(name) if name else None
        if pack:
            prefix = folder + "/"
            out |= {n[len(prefix):] + ".json" for n in pack.names()
                    if n.startswith(prefix) and "/" not in n[len(prefix):]}
        return out
