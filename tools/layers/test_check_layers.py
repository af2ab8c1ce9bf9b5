#!/usr/bin/env python3
"""The layer check must be able to fail: each case writes a small tree with a small table and expects the
check's verdict on it."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

TABLE = """
native   host/core:
native   host/database:     host/core
native   host/entities:     host/core host/database
native   terrain/core:      host/core host/database host/entities
native   terrain/testing:   terrain/core host/core
tests    terrain:           terrain/testing
windows  framework:
windows  setup:             framework
"""

CASES = [
    # (what, {file: text}, words the single problem must contain, or None when the tree keeps to the table)
    ("downward includes", {"host/entities/Line.h": '#include "host/database/Db.h"\n#include <vector>\n'}, None),
    ("upward include", {"host/database/Db.h": '#include "host/entities/Line.h"\n'}, "host/database may not include host/entities"),
    ("sideways include", {"framework/App.h": '#include "setup/Steps.h"\n'}, "framework may not include setup"),
    ("Windows header in native code", {"host/core/Status.h": "#include <Windows.h>\n"}, "Windows header"),
    ("MFC header in native code", {"terrain/core/Entry.cpp": '#include "afxwin.h"\n'}, "Windows header"),
    ("host header in Windows code", {"setup/Steps.cpp": '#include "host/core/Status.h"\n'}, "native header"),
    ("terrain header in Windows code", {"framework/App.cpp": "#include <terrain/core/Values.h>\n"}, "native header"),
    ("Windows header in Windows code", {"setup/Steps.cpp": "#include <windows.h>\n#include <shlobj.h>\n"}, None),
    ("relative include upward", {"host/database/Db.cpp": '#include "../entities/Line.h"\n'}, "may not include host/entities"),
    ("source in a folder without a row", {"host/files/Dxf.cpp": '#include "host/core/Status.h"\n'}, "has no row"),
    ("include of a folder without a row", {"host/entities/Line.cpp": '#include "host/files/Dxf.h"\n'}, "does not name"),
    ("module tests use the fixture", {"terrain/core/tests/T.cpp": '#include "terrain/testing/Fixture.h"\n'}, None),
    ("module code uses the fixture", {"terrain/core/Values.cpp": '#include "terrain/testing/Fixture.h"\n'}, "may not include terrain/testing"),
    ("host tests may not use the module's fixture", {"host/core/tests/T.cpp": '#include "terrain/testing/Fixture.h"\n'}, "may not include terrain/testing"),
]


class LayerCheckTest(unittest.TestCase):
    def test_cases(self):
        for what, files, expected in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                table = os.path.join(root, "layers.txt")
                with open(table, "w") as f:
                    f.write(TABLE)
                for relative, text in files.items():
                    path = os.path.join(root, relative)
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "w") as f:
                        f.write(text)
                count, problems = check_layers.check(root, table)
                self.assertEqual(count, len(files))
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(expected, problems[0])

    def test_table_naming_a_folder_without_a_row_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            table = os.path.join(root, "layers.txt")
            with open(table, "w") as f:
                f.write("native host/entities: host/database\n")
            with self.assertRaises(SystemExit):
                check_layers.read_table(table)


if __name__ == "__main__":
    unittest.main()
