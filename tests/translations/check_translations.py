#!/usr/bin/python3
"""Every .ts file complete, its placeholders kept, and nothing in the sources left unextracted.

Arguments: the translations folder, lupdate, the lupdate project (.cmake) the build made and
Qt's GenerateLUpdateProject.cmake, which turns it into lupdate's project file.
lupdate runs into a temporary copy, so the tree is never touched.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:[1-9][0-9]?|n)")


def entries(ts_file):
    """(context, source, plural) -> list of translated forms, or None where unfinished."""
    found = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            plural = message.get("numerus") == "yes"
            forms = ([form.text or "" for form in translation.iter("numerusform")]
                     if plural else [translation.text or ""])
            finished = translation.get("type") is None and all(forms)
            key = (name, message.findtext("source"), plural)
            found[key] = forms if finished else None
    return found


def problems_of(ts_file):
    problems = []
    for (context, source, plural), forms in entries(ts_file).items():
        where = f"{ts_file.name}: {context}: {source!r}"
        if forms is None:
            problems.append(f"{where} is not translated")
            continue
        wanted = set(PLACEHOLDER.findall(source))
        for form in forms:
            if set(PLACEHOLDER.findall(form)) != wanted:
                problems.append(f"{where}: {form!r} does not keep the placeholders {sorted(wanted)}")
    return problems


def extracted_again(ts_files, lupdate, project_cmake, generator, work):
    """The source texts a fresh lupdate run finds, per copied .ts file."""
    project_json = work / "project.json"
    subprocess.run(["cmake", f"-DIN_FILE={project_cmake}", f"-DOUT_FILE={project_json}", "-P",
                    generator], check=True, capture_output=True)
    copies = []
    for ts_file in ts_files:
        copy = work / ts_file.name
        shutil.copy(ts_file, copy)
        copies.append(copy)
    subprocess.run([lupdate, "-project", str(project_json), "-no-obsolete", "-locations", "none",
                    "-ts", *map(str, copies)], check=True, capture_output=True)
    return copies


def main():
    folder, lupdate, project_cmake, generator = Path(sys.argv[1]), *sys.argv[2:5]
    ts_files = sorted(folder.glob("*.ts"))
    if not ts_files:
        print(f"no .ts files in {folder}")
        return 1
    problems = []
    for ts_file in ts_files:
        problems += problems_of(ts_file)
    with tempfile.TemporaryDirectory() as work:
        for ts_file, copy in zip(ts_files, extracted_again(ts_files, lupdate, project_cmake,
                                                           generator, Path(work))):
            kept, fresh = set(entries(ts_file)), set(entries(copy))
            problems += [f"{ts_file.name}: not extracted yet: {c}: {s!r}"
                         for c, s, _ in sorted(fresh - kept)]
            problems += [f"{ts_file.name}: no longer in the sources: {c}: {s!r}"
                         for c, s, _ in sorted(kept - fresh)]
    for problem in problems:
        print(problem)
    print(f"{len(ts_files)} translation files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
