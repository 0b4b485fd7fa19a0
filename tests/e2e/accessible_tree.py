#!/usr/bin/python3
"""Reads the tree of a running zuk over the accessibility bus, as a screen reader does, once
the given windows show (the arguments: a pattern of each one's title), and fails on a control
without a name or with a name or role other than expected, and unless the list 再生リスト holds
the entries given with --entry, in order, as list items named by their text. Prints the tree's
controls as it found them."""
import argparse
import re
import sys
import time

import pyatspi

# Roles a user acts on or reads a value from: each needs a name a screen reader can say.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "slider", "text", "entry",
    "password text", "spin button", "combo box", "list", "table", "tree", "tree table",
    "scroll bar", "page tab",
}

# (role, name) pairs each shown window must have, in the program's voice.
EXPECTED = {
    ("push button", "再生"), ("push button", "一時停止"), ("push button", "停止"),
    ("slider", "再生位置"), ("slider", "音量"), ("slider", "バランス"),
    ("slider", "再生ｽﾋﾟｰﾄﾞ"),
    ("radio button", "標準(1)"), ("radio button", "2倍(2)"),
    ("radio button", "指定する(P)"), ("radio button", "無限(I)"),
    ("push button", "5秒進む"), ("push button", "10秒戻る"), ("push button", "30秒戻る"),
    ("push button", "前のファイルへ"), ("push button", "次のファイルへ"),
    ("push button", "リストの表示・非表示"),
    ("text", "部分再生の開始(秒)"), ("text", "部分再生の終了(秒)"), ("text", "リストの番号"),
    ("list", "再生リスト"),
}
# Roles that these names must not have (an option button that says it is a check box).
WRONG = {("check box", "標準(1)"), ("check box", "2倍(2)")}


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "zuk":
            return app
    return None


def walk(node, window, out):
    try:
        role, name = node.getRoleName(), node.name or ""
        states = node.getState()
    except Exception:  # a node that went away while being read
        return
    showing = states.contains(pyatspi.STATE_SHOWING)
    if not showing:
        return  # hidden controls are not on screen to be named
    out.append((window, role, name, node))
    for child in node:
        if child is not None:
            walk(child, window, out)


def list_entries(nodes):
    """The (role, name) of each child of the play list, as the bus gives them."""
    for _, role, name, node in nodes:
        if role == "list" and name == "再生リスト":
            entries = []
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    entries.append((child.getRoleName(), child.name or ""))
            return entries
    return []


def read_tree(titles):
    app = find_app()
    if app is None:
        return None, "zuk is not on the accessibility bus"
    windows = {}
    for w in app:
        for t in titles:
            if w is not None and re.search(t, w.name or ""):
                windows[t] = w
    missing = [t for t in titles if t not in windows]
    if missing:
        return None, f"windows not on the bus yet: {missing}"
    nodes = []
    for title, w in windows.items():
        walk(w, title, nodes)
    found = {(role, name) for _, role, name, _ in nodes}
    absent = sorted(EXPECTED - found)
    if absent:
        return None, f"not (yet) in the tree: {absent}"
    return nodes, ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--entry", action="append", default=[], help="an entry of the play list")
    parser.add_argument("titles", nargs="+", help="a pattern of a window's title")
    args = parser.parse_args()
    titles = args.titles
    deadline = time.monotonic() + 60
    nodes, why = read_tree(titles)
    while nodes is None and time.monotonic() < deadline:
        time.sleep(0.2)
        nodes, why = read_tree(titles)
    if nodes is None:
        # The last look at the tree, to show what it held.
        app = find_app()
        if app is not None:
            seen = []
            for w in app:
                if w is not None:
                    walk(w, w.name, seen)
            for window, role, name, _ in seen:
                print(f"{window}\t{role}\t{name}")
        print(f"FAIL: {why}", file=sys.stderr)
        return 1
    failures = []
    controls = 0
    for window, role, name, _ in nodes:
        if role not in CONTROL_ROLES:
            continue
        controls += 1
        print(f"{window}\t{role}\t{name}")
        if not name.strip():
            failures.append(f"{window}: a {role} without a name")
        elif not any(c.isalnum() for c in name):
            failures.append(f"{window}: a {role} named by symbols only: {name}")
        if (role, name) in WRONG:
            failures.append(f"{window}: {name} reads as a {role}")
    print(f"{controls} controls in {len(titles)} windows")
    entries = list_entries(nodes)
    print(f"play list entries: {entries}")
    if entries != [("list item", e) for e in args.entry]:
        failures.append(f"the play list reads as {entries}, expected the list items {args.entry}")
    for f in failures:
        print("FAIL: " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
