"""Reads a running program's accessible objects over AT-SPI, as a screen reader sees them.

    atspi_read.py PID tree [DEPTH]      the whole tree, one object a line, indented
    atspi_read.py PID show TARGET       name, role, description, states, children of one object
    atspi_read.py PID items TARGET      a list's items, one a line: STATES<TAB>NAME, where
                                        STATES is "selected", "focused", both (comma) or "-";
                                        a child that is no list item shows its role: [ROLE] NAME
    atspi_read.py PID controls TARGET   every control shown inside TARGET that can take the
                                        focus, one a line: ROLE<TAB>NAME, in the tree's order
                                        (a list's items and a combo box's parts left out)

TARGET is a path of child indexes from the application ("0/12/3"), or ROLE or ROLE:NAME: the
first object shown on the screen, depth first, with that role name (as AT-SPI spells it:
"list", "push button") and, if given, that name. (A combo box's list is not shown until it
drops down, so "list" is the first list in a window.) Run it with the system's Python (/usr/bin/python3), which has
pyatspi. It waits up to 10 s for the program to appear on the accessibility bus, then exits
with 1 and a reason when the program or the object is not found.
"""
import sys
import time

import pyatspi
from gi.repository import Atspi

APPEAR_SECONDS = 10


def fail(reason):
    print(reason, file=sys.stderr)
    sys.exit(1)


def application(pid):
    end = time.monotonic() + APPEAR_SECONDS
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away while it was listed
                continue
        if time.monotonic() > end:
            fail(f"no application of process {pid} on the accessibility bus")
        time.sleep(0.2)


def children(obj):
    for index in range(obj.childCount):
        child = obj.getChildAtIndex(index)
        if child is not None:
            yield child


def states(obj):
    return sorted(Atspi.StateType(int(s)).value_nick for s in obj.getState().getStates())


def find(app, target):
    if target[:1].isdigit():
        obj = app
        for step in target.split("/"):
            index = int(step)
            if index >= obj.childCount:
                fail(f"{target}: {describe(obj)} has no child {index}")
            obj = obj.getChildAtIndex(index)
        return obj
    role, _, name = target.partition(":")
    pending = [app]
    while pending:
        obj = pending.pop(0)
        if (obj.getRoleName() == role and (not name or obj.name == name)
                and "showing" in states(obj)):
            return obj
        # A list's items are many and never hold another list: they are not searched.
        if obj.getRoleName() not in ("list", "table", "tree"):
            pending[0:0] = list(children(obj))
    fail(f"no object {target} in the application")


def describe(obj):
    return f"{obj.getRoleName()} {obj.name!r}"


def tree(obj, depth, indent=0):
    print(f"{'  ' * indent}{describe(obj)} [{' '.join(states(obj))}]")
    if depth == 0:
        return
    for child in children(obj):
        tree(child, depth - 1, indent + 1)


def show(obj):
    print(f"name: {obj.name}")
    print(f"role: {obj.getRoleName()}")
    print(f"description: {obj.description}")
    print(f"states: {' '.join(states(obj))}")
    print(f"children: {obj.childCount}")
    for child in children(obj):
        print(f"  {describe(child)}")


def items(obj):
    for child in children(obj):
        marks = [s for s in ("selected", "focused") if s in states(child)]
        role = child.getRoleName()
        name = child.name if role == "list item" else f"[{role}] {child.name}"
        print(f"{','.join(marks) or '-'}\t{name}")


def controls(obj):
    for child in children(obj):
        marks = states(child)
        if "showing" not in marks:
            continue
        if "focusable" in marks:
            print(f"{child.getRoleName()}\t{child.name}")
        if child.getRoleName() not in ("list", "table", "tree", "combo box"):
            controls(child)


def main(argv):
    if len(argv) < 3 or argv[2] not in ("tree", "show", "items", "controls"):
        fail(__doc__)
    app = application(int(argv[1]))
    command = argv[2]
    if command == "tree":
        tree(app, int(argv[3]) if len(argv) > 3 else -1)
        return
    if len(argv) != 4:
        fail(__doc__)
    obj = find(app, argv[3])
    if command == "show":
        show(obj)
    elif command == "controls":
        controls(obj)
    else:
        items(obj)


if __name__ == "__main__":
    main(sys.argv)
