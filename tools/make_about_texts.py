#!/usr/bin/env python3
"""Writes the two HTML texts of the about box (English and German).

The licence notices of the libraries the program uses are taken from the Debian
copyright files of the installed packages (/usr/share/doc/<package>/copyright), so
they match the libraries the program is built with.

Run once from the repository root; the generated files are kept in the repository:
    python3 tools/make_about_texts.py [output directory, default app/src/shell/html]
"""
import html
import os
import re
import sys

DOC = "/usr/share/doc"

# Only reserved example domains: the program ships no address of a real server.
WEB = "https://www.example.org/morvane"
HELP = "https://www.example.org/morvane/help"
ISSUES = "https://www.example.org/morvane/issues"
TEAM_MAIL = "mailto:team@example.org"
MODEL_MAIL = "mailto:model@example.org"
GUI_MAIL = "mailto:interface@example.org"
SUPPORT_MAIL = "mailto:support@example.org"

# library name, package, what the program uses it for, the copyright paragraphs to quote
# (by their Files pattern); the licence texts they name follow them.
LIBRARIES = [
    ("Qt 5", "libqt5core5a", {"en": "user interface, printing, networking", "de": "Benutzeroberfläche, Druck, Netzwerk"},
     ["*"]),
    ("Qwt 6", "libqwt-qt5-6", {"en": "charts", "de": "Diagramme"}, None),
    ("SUNDIALS (CVODE)", "libsundials-cvode6", {"en": "time integration", "de": "Zeitintegration"},
     ["src/cvode/*"]),
    ("SuiteSparse (KLU, BTF, AMD, COLAMD)", "libklu1",
     {"en": "sparse linear equation solver", "de": "Löser für dünn besetzte Gleichungssysteme"},
     ["*", "AMD/*", "COLAMD/*", "SuiteSparse_config/*"]),
    ("TinyXML", "libtinyxml2.6.2v5", {"en": "XML files", "de": "XML-Dateien"}, ["*"]),
    ("QuaZIP", "libquazip1-qt5-1", {"en": "ZIP archives", "de": "ZIP-Archive"},
     ["*", "quazip/ioapi.h"]),
    ("zlib", "zlib1g", {"en": "compression", "de": "Kompression"}, ["*"]),
]


def read_paragraphs(path):
    """Machine-readable copyright file -> list of {field: [lines]} (continuations kept)."""
    paragraphs = []
    cur = {}
    field = None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip():
                if cur:
                    paragraphs.append(cur)
                cur, field = {}, None
                continue
            if line[0] in " \t" and field is not None:
                cur[field].append(line.strip())
                continue
            name, _, value = line.partition(":")
            field = name.strip()
            cur[field] = [value.strip()] if value.strip() else []
    if cur:
        paragraphs.append(cur)
    return paragraphs


# a list item of a licence text starts a paragraph of its own
LIST_ITEM = re.compile(r"^(\*|-|\d+\.|\([a-z0-9]\)) ")


def text_to_html(lines):
    """Licence text lines ('.' or a rule of dashes separates paragraphs) -> HTML paragraphs."""
    out, para = [], []

    def flush():
        if para:
            out.append("<p class=\"licence\">" + html.escape(" ".join(para)) + "</p>")
        para.clear()

    for line in lines:
        if line == "." or re.fullmatch(r"-{3,}", line):
            flush()
        elif LIST_ITEM.match(line):
            flush()
            para.append(line)
        else:
            para.append(line)
    flush()
    return "\n".join(out)


def licence_notice(package, patterns):
    path = os.path.join(DOC, package, "copyright")
    if patterns is None:
        return free_form_notice(path)
    paragraphs = read_paragraphs(path)
    standalone = {p["License"][0]: p["License"][1:] for p in paragraphs if "Files" not in p and "License" in p}
    parts, quoted = [], []
    for pattern in patterns:
        match = [p for p in paragraphs if "Files" in p and pattern in " ".join(p["Files"]).split()]
        if not match:
            sys.exit("%s: no paragraph for files '%s'" % (path, pattern))
        p = match[0]
        copyright_lines = [c for c in p.get("Copyright", []) if c]
        lic = p["License"]
        # which files a notice covers matters only where a library has several
        files = "<i>%s</i><br/>" % html.escape(pattern) if len(patterns) > 1 else ""
        parts.append("<p class=\"licence\">%sCopyright %s<br/>License: %s</p>" % (
            files, "<br/>".join(html.escape(c) for c in copyright_lines), html.escape(lic[0])))
        if len(lic) > 1:
            parts.append(text_to_html(lic[1:]))
        for name in lic[0].replace(" or ", "|").split("|"):
            name = name.strip()
            if name in standalone and name not in quoted:
                quoted.append(name)
    for name in quoted:
        parts.append("<p class=\"licence\"><b>%s</b></p>" % html.escape(name))
        parts.append(text_to_html(standalone[name]))
    return "\n".join(parts)


def free_form_notice(path):
    """Older free-form files: the copyright and licence part before the packaging notes."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = text.index("Copyright:") + len("Copyright:")
    lic = text.index("License:", start)
    end = text.index("The Debian packaging is", lic)
    holders = [l.strip() for l in text[start:lic].splitlines() if l.strip()]
    body = [l.strip() or "." for l in text[lic + len("License:"):end].splitlines()]
    return "<p class=\"licence\">%s</p>\n%s" % ("<br/>".join(html.escape(h) for h in holders), text_to_html(body))


STYLE = """<style type="text/css">
body { font-family: sans-serif; font-size: 9pt; }
h2 { font-family: sans-serif; font-weight: bold; margin-top: 12px; }
h3 { font-family: sans-serif; font-weight: bold; margin-top: 8px; }
p.licence { font-family: sans-serif; font-size: 8.5pt; }
td { font-family: sans-serif; font-size: 9pt; }
</style>"""

TEXTS = {
    "en": {
        "about": "About the software",
        "about_body": [
            "Morvane simulates the thermal behaviour of a single room over one or two years: room and operative "
            "temperatures, heating and cooling loads, the heat flows through every construction, moisture loads, "
            "over-temperature hours and degree hours, the summer heat protection assessment after DIN 4108-2 and "
            "the comfort classification after DIN EN 15251, with a printable assessment report.",
            "Morvane grew out of a research project on the summer thermal comfort of rooms and on simple, "
            "reliable assessment methods for planners. We thank the public funding bodies whose support made "
            "this work possible.",
        ],
        "links": "Web page: <a href=\"%s\">%s</a><br/>Online help: <a href=\"%s\">%s</a><br/>"
                 "Error reports and feature requests: <a href=\"%s\">%s</a>",
        "team": "Development team",
        "roles": [("Project lead", "The Morvane project team", TEAM_MAIL),
                  ("Simulation model", "The Morvane model developers", MODEL_MAIL),
                  ("User interface", "The Morvane interface developers", GUI_MAIL),
                  ("Support", "Morvane support", SUPPORT_MAIL)],
        "licence": "Licence",
        "terms": [
            "Morvane may be used free of charge in research, teaching and practice. It is provided \"as is\", "
            "without warranty of any kind, express or implied, including the warranties of merchantability and "
            "fitness for a particular purpose. In no event shall the developers be liable for any claim, damages "
            "or other liability arising from the use of the program.",
            "The results of a simulation depend on the input data and on the models used. Check them with care "
            "before you rely on them, in particular when buildings are assessed against a standard.",
        ],
        "libs": "Libraries used",
        "libs_intro": "Morvane uses the following libraries. Their copyright and licence notices follow, as "
                      "given by the Debian packages the program is built with.",
        "used_for": "used for",
    },
    "de": {
        "about": "Über die Software",
        "about_body": [
            "Morvane simuliert das thermische Verhalten eines einzelnen Raumes über ein oder zwei Jahre: Raum- "
            "und operative Temperaturen, Heiz- und Kühllasten, die Wärmeströme durch jede Konstruktion, "
            "Feuchtelasten, Übertemperaturstunden und Gradstunden, den sommerlichen Wärmeschutznachweis nach "
            "DIN 4108-2 und die Komfortklassifizierung nach DIN EN 15251, mit einem druckbaren Nachweisbericht.",
            "Morvane ist aus einem Forschungsprojekt zum sommerlichen Raumklima und zu einfachen, verlässlichen "
            "Nachweisverfahren für Planer hervorgegangen. Wir danken den öffentlichen Förderern, deren "
            "Unterstützung diese Arbeit ermöglicht hat.",
        ],
        "links": "Webseite: <a href=\"%s\">%s</a><br/>Online-Hilfe: <a href=\"%s\">%s</a><br/>"
                 "Fehlerberichte und Verbesserungswünsche: <a href=\"%s\">%s</a>",
        "team": "Entwicklerteam",
        "roles": [("Projektleitung", "Das Morvane-Projektteam", TEAM_MAIL),
                  ("Simulationsmodell", "Die Morvane-Modellentwickler", MODEL_MAIL),
                  ("Benutzeroberfläche", "Die Morvane-Oberflächenentwickler", GUI_MAIL),
                  ("Unterstützung", "Morvane-Support", SUPPORT_MAIL)],
        "licence": "Lizenz",
        "terms": [
            "Morvane darf in Forschung, Lehre und Praxis kostenfrei genutzt werden. Die Software wird ohne "
            "Gewähr bereitgestellt, ohne ausdrückliche oder stillschweigende Zusicherung, auch nicht der "
            "Marktgängigkeit oder der Eignung für einen bestimmten Zweck. Die Entwickler haften nicht für "
            "Ansprüche, Schäden oder sonstige Verpflichtungen aus der Nutzung des Programms.",
            "Die Ergebnisse einer Simulation hängen von den Eingabedaten und den verwendeten Modellen ab. Prüfen "
            "Sie sie sorgfältig, bevor Sie sich auf sie stützen, insbesondere beim Nachweis von Gebäuden nach "
            "einer Norm.",
        ],
        "libs": "Verwendete Bibliotheken",
        "libs_intro": "Morvane verwendet die folgenden Bibliotheken. Es folgen ihre Urheberrechts- und "
                      "Lizenzhinweise, wie sie die Debian-Pakete angeben, mit denen das Programm erstellt wird "
                      "(im englischen Original).",
        "used_for": "verwendet für",
    },
}


def document(lang, notices):
    t = TEXTS[lang]
    out = ["<html>", "<head>", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>",
           STYLE, "</head>", "<body>"]
    out.append("<h2>%s</h2>" % t["about"])
    out += ["<p>%s</p>" % html.escape(p) for p in t["about_body"]]
    out.append("<p>" + t["links"] % (WEB, WEB, HELP, HELP, ISSUES, ISSUES) + "</p>")
    out.append("<h2>%s</h2>" % t["team"])
    out.append("<table cellspacing=\"2\">")
    for role, name, mail in t["roles"]:
        out.append("<tr><td>%s:</td><td>%s</td><td><a href=\"%s\">%s</a></td></tr>" % (
            html.escape(role), html.escape(name), mail, mail[len("mailto:"):]))
    out.append("</table>")
    out.append("<h2>%s</h2>" % t["licence"])
    out += ["<p>%s</p>" % html.escape(p) for p in t["terms"]]
    out.append("<h2>%s</h2>" % t["libs"])
    out.append("<p>%s</p>" % html.escape(t["libs_intro"]))
    for (name, package, use, _), notice in zip(LIBRARIES, notices):
        out.append("<h3>%s</h3>" % html.escape(name))
        out.append("<p class=\"licence\">%s %s (Debian: %s)</p>" % (t["used_for"], html.escape(use[lang]),
                                                                    html.escape(package)))
        out.append(notice)
    out += ["</body>", "</html>", ""]
    return "\n".join(out)


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join("app", "src", "shell", "html")
    os.makedirs(outdir, exist_ok=True)
    notices = [licence_notice(package, patterns) for _, package, _, patterns in LIBRARIES]
    for lang, name in (("en", "AboutDialog_en.html"), ("de", "AboutDialog_de_pro.html")):
        with open(os.path.join(outdir, name), "w", encoding="utf-8") as f:
            f.write(document(lang, notices))


if __name__ == "__main__":
    main()
