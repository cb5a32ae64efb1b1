#!/usr/bin/env python3
"""Writes the packing benchmark's items, the same bytes on every machine and every run.

    make_items.py <items folder> <stamps folder> [--corpus-mb N] [--files N]

Three items, side by side in the items folder (the archives are written beside them):

  corpus-<N>mb   about N MB (200 by default) in a folder tree: compressible text (words,
                 English and Chinese, in random order), incompressible random data, and a
                 few thousand small files in nested folders, some of them with Chinese names;
  files-<N>      N small files (200,000 by default) of 1 to 1,000 bytes, a quarter of them
                 random, in a few hundred folders nested up to 3 deep;
  单字节.txt      one byte.

Every byte comes from SHAKE-256 of a fixed seed and the file's path, so no library's random
number algorithm (which may change between Python versions) decides the content. The 200 MB
corpus is the same tree as in every earlier run of the benchmark.

When an item's stamp names its recipe and the tree's digest still matches it, the item is
left as it is; otherwise it is written anew. Prints one line per item: its name and a
description.
"""
import argparse
import hashlib
import os
import shutil
import sys

SEED = b"packer-bench-20240615"
MTIME = 1_700_000_000  # fixed modification time, so that archives of the tree compare too

CORPUS_RECIPE = "packing-corpus-v1 seed=20240615"
CORPUS_MB = 200
TEXT_FILES = 40
TEXT_FILE_BYTES = 2_500_000          # 100 MB of text
RANDOM_FILE_SIZES = [8, 12, 14, 16, 18, 22]   # MiB of random data, 90 MiB in all
SMALL_FILES = 3000                   # a few thousand small files...
SMALL_FOLDERS = 120                  # ...spread over nested folders

FILES_RECIPE = "packing-files-v1 seed=20240615"
FILES_COUNT = 200_000
FILES_PER_FOLDER = 500               # 400 folders for 200,000 files
FILE_MOST_BYTES = 1000
TEXT_POOL_BYTES = 1 << 20            # the small text files are slices of one text

TINY_NAME = "单字节.txt"

ENGLISH = (
    "the of and to in is that for it as was with be by on not he this are or his from at which but "
    "have an they you were her she there been one all we their has would when if so no what up out "
    "said about into than them can only other time new some could these two may first then do any "
    "like my now over such our man me even most made after also did many before must through back "
    "years where much your way well down should because each just those people how too little state "
    "good very make world still own see men work long get here between both life being under never "
    "day same another know while last might us great old year off come since against go came right "
    "used take three archive folder packing password comment settings processor thread dictionary "
    "solid method command interpreter output pipe chunk message queue wmi query locator services"
).split()
CHINESE = (
    "的 一 是 在 不 了 有 和 人 这 中 大 为 上 个 国 我 以 要 他 时 来 用 们 生 到 作 地 于 出 就 分 对 成 会 "
    "可 主 发 年 动 同 工 也 能 下 过 子 说 产 种 面 而 方 后 多 定 行 学 法 所 民 得 经 十 三 之 进 着 等 "
    "部 度 家 电 力 里 如 水 化 高 自 二 理 起 小 物 现 实 加 量 都 两 体 制 机 当 使 点 从 业 本 去 把 性 "
    "压缩 文件 密码 注释 配置 数据 目录 报告 资料 处理器 线程 字典 命令 输出 管道 消息 查询 系统 程序"
).split()
# Words for names of folders and files; all of them exist in code page 936.
NAME_WORDS = ["资料", "报告", "图片", "备份", "项目", "文档", "第一章", "第二章", "附件", "草稿",
              "data", "docs", "src", "assets", "notes", "old", "misc", "lib", "cache", "work"]


class Stream:
    """An endless deterministic byte stream for one purpose."""

    def __init__(self, label):
        self._label = SEED + b"/" + label.encode("utf-8")
        self._counter = 0
        self._buffer = b""
        self._offset = 0

    def take(self, count):
        parts = []
        while count > 0:
            if self._offset == len(self._buffer):
                block = hashlib.shake_256(self._label + b"#" + str(self._counter).encode()).digest(1 << 20)
                self._counter += 1
                self._buffer, self._offset = block, 0
            piece = self._buffer[self._offset:self._offset + count]
            self._offset += len(piece)
            count -= len(piece)
            parts.append(piece)
        return b"".join(parts)

    def below(self, limit):
        return int.from_bytes(self.take(4), "little") % limit


def text_bytes(stream, size):
    """Words in random order, with line breaks and an occasional full stop: text that packs
    well but holds no long exact repeats."""
    words = [w.encode("utf-8") for w in ENGLISH] * 3 + [w.encode("utf-8") for w in CHINESE]
    choices = len(words)
    out = bytearray()
    while len(out) < size:
        picks = stream.take(2 * 4096)
        line_length = 0
        for i in range(0, len(picks), 2):
            value = picks[i] | (picks[i + 1] << 8)
            out += words[value % choices]
            line_length += 1
            if value >> 13 == 7:
                out += b".\n" if line_length > 6 else b" "
                line_length = 0 if line_length > 6 else line_length
            elif line_length >= 14:
                out += b"\n"
                line_length = 0
            else:
                out += b" "
    return bytes(out[:size])


# ---------------------------------------------------------------- the corpus

class Corpus:
    def __init__(self, megabytes):
        self.megabytes = megabytes
        self.name = "corpus-%dmb" % megabytes
        self.recipe = CORPUS_RECIPE if megabytes == CORPUS_MB else "%s mb=%d" % (CORPUS_RECIPE, megabytes)
        scale = megabytes / CORPUS_MB
        self.text_bytes = int(TEXT_FILE_BYTES * scale)
        self.random_bytes = [int((mib << 20) * scale) for mib in RANDOM_FILE_SIZES]
        self.small_files = max(1, round(SMALL_FILES * scale))

    def plan(self):
        """Every file as (relative path, kind, size) in a fixed order."""
        files = []
        for i in range(TEXT_FILES):
            name = ("报告-%02d.txt" if i % 4 == 0 else "text-%02d.txt") % i
            files.append(("text/" + name, "text", self.text_bytes))
        for i, size in enumerate(self.random_bytes):
            name = ("随机-%d.bin" if i % 3 == 0 else "random-%d.bin") % i
            files.append(("random/" + name, "random", size))

        layout = Stream("layout")
        folders = []
        for _ in range(SMALL_FOLDERS):
            depth = 1 + layout.below(4)
            parts = [NAME_WORDS[layout.below(len(NAME_WORDS))] + "-%d" % layout.below(6) for _ in range(depth)]
            folders.append("small/" + "/".join(parts))
        for i in range(self.small_files):
            folder = folders[layout.below(len(folders))]
            kind = "random" if layout.below(4) == 0 else "text"
            size = 100 + layout.below(8000)
            stem = NAME_WORDS[layout.below(len(NAME_WORDS))] if layout.below(5) == 0 else "file"
            files.append(("%s/%s-%04d.%s" % (folder, stem, i, "bin" if kind == "random" else "txt"), kind, size))
        return files

    def contents(self):
        for relative, kind, size in self.plan():
            stream = Stream(relative)
            yield relative, text_bytes(stream, size) if kind == "text" else stream.take(size)

    def describe(self, found):
        count, size, digest = found
        small = [relative for relative, _, _ in self.plan() if relative.startswith("small/")]
        return ("%d files, %d bytes: %d text files of %.3g MB, %d random files of %.1f MiB in all, %d small files "
                "(100 B to 8 KB, a quarter random) in %d folders nested up to 4 deep, Chinese names among them; "
                "recipe \"%s\", SHA-256 of paths and contents %s" % (
                    count, size, TEXT_FILES, self.text_bytes / 1e6, len(self.random_bytes),
                    sum(self.random_bytes) / (1 << 20), len(small),
                    len({relative.rsplit("/", 1)[0] for relative in small}), self.recipe, digest))


# ---------------------------------------------------------------- many small files

class ManyFiles:
    def __init__(self, count):
        self.count = count
        self.name = "files-%d" % count
        self.recipe = "%s count=%d" % (FILES_RECIPE, count)
        self.folders = max(1, count // FILES_PER_FOLDER)

    def plan(self):
        """Every file as (relative path, kind, size, pool offset) in a fixed order."""
        layout = Stream("files-layout")
        folders = []
        for i in range(self.folders):
            depth = 1 + layout.below(3)
            parts = [NAME_WORDS[layout.below(len(NAME_WORDS))] + "-%d" % layout.below(8) for _ in range(depth)]
            folders.append("/".join(parts) + "-%03d" % i)  # the index keeps every folder apart
        files = []
        for i in range(self.count):
            folder = folders[layout.below(len(folders))]
            kind = "random" if layout.below(4) == 0 else "text"
            size = 1 + layout.below(FILE_MOST_BYTES)
            offset = layout.below(TEXT_POOL_BYTES - FILE_MOST_BYTES)
            stem = NAME_WORDS[layout.below(len(NAME_WORDS))] if layout.below(5) == 0 else "f"
            files.append(("%s/%s-%06d.%s" % (folder, stem, i, "bin" if kind == "random" else "txt"), kind, size, offset))
        return files

    def contents(self):
        pool = text_bytes(Stream("files-text"), TEXT_POOL_BYTES)
        for relative, kind, size, offset in self.plan():
            if kind == "text":
                yield relative, pool[offset:offset + size]
            else:
                yield relative, hashlib.shake_256(SEED + b"/" + relative.encode("utf-8")).digest(size)

    def describe(self, found):
        count, size, digest = found
        return ("%d files, %d bytes: small files of 1 to %d bytes (slices of one text, a quarter random) in %d "
                "folders nested up to 3 deep, Chinese names among them; recipe \"%s\", SHA-256 of paths and "
                "contents %s" % (count, size, FILE_MOST_BYTES, self.folders, self.recipe, digest))


# ---------------------------------------------------------------- writing and checking

def digest_of(root):
    """SHA-256 over every file's relative path and bytes, in sorted order."""
    total = hashlib.sha256()
    count = 0
    size = 0
    for folder, subfolders, names in os.walk(root):
        subfolders.sort()
        for name in sorted(names):
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            total.update(relative.encode("utf-8") + b"\0")
            with open(path, "rb") as f:
                while True:
                    block = f.read(1 << 20)
                    if not block:
                        break
                    total.update(block)
                    size += len(block)
            count += 1
    return count, size, total.hexdigest()


def write_tree(root, contents):
    if os.path.exists(root):
        shutil.rmtree(root)
    folders = set()
    for relative, data in contents:
        path = os.path.join(root, relative)
        folder = os.path.dirname(path)
        if folder not in folders:
            os.makedirs(folder, exist_ok=True)
            folders.add(folder)
        with open(path, "wb") as f:
            f.write(data)
        os.utime(path, (MTIME, MTIME))
    for folder, subfolders, _ in os.walk(root, topdown=False):
        for name in subfolders:
            os.utime(os.path.join(folder, name), (MTIME, MTIME))


def ensure_tree(item, items_folder, stamps_folder):
    """Writes the item's tree unless the stamp shows it is there unchanged; answers its
    path and description."""
    root = os.path.join(items_folder, item.name)
    stamp = os.path.join(stamps_folder, item.name + ".stamp")
    recorded = open(stamp, encoding="utf-8").read().split() if os.path.exists(stamp) else []
    if os.path.isdir(root) and recorded[:-3] == item.recipe.split():
        found = digest_of(root)
        if [str(found[0]), str(found[1]), found[2]] == recorded[-3:]:
            return root, item.describe(found) + " (kept)"
    write_tree(root, item.contents())
    found = digest_of(root)
    with open(stamp, "w", encoding="utf-8") as f:
        f.write("%s %d %d %s\n" % ((item.recipe,) + found))
    return root, item.describe(found) + " (written)"


def ensure_tiny(items_folder):
    path = os.path.join(items_folder, TINY_NAME)
    with open(path, "wb") as f:
        f.write(b"x")
    os.utime(path, (MTIME, MTIME))
    return path, "one byte"


def ensure_items(items_folder, stamps_folder, corpus_mb=CORPUS_MB, files=FILES_COUNT):
    """Answers {"corpus": (path, description), "files": ..., "tiny": ...}."""
    os.makedirs(items_folder, exist_ok=True)
    os.makedirs(stamps_folder, exist_ok=True)
    return {"corpus": ensure_tree(Corpus(corpus_mb), items_folder, stamps_folder),
            "files": ensure_tree(ManyFiles(files), items_folder, stamps_folder),
            "tiny": ensure_tiny(items_folder)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("items_folder")
    parser.add_argument("stamps_folder")
    parser.add_argument("--corpus-mb", type=int, default=CORPUS_MB)
    parser.add_argument("--files", type=int, default=FILES_COUNT)
    args = parser.parse_args()
    if args.corpus_mb < 1 or args.files < 1:
        sys.exit("make_items: --corpus-mb and --files must be at least 1")
    for key, (path, description) in ensure_items(args.items_folder, args.stamps_folder, args.corpus_mb,
                                                 args.files).items():
        print("%s: %s: %s" % (key, os.path.basename(path), description))


if __name__ == "__main__":
    main()
