#!/usr/bin/env python3
"""Generates climate-gui/src/country_codes.json, the country table of libAROGUI.

Source: Debian's iso-codes package (ISO 3166-1 countries, ISO 3166-2 subdivisions).
Run once by hand and commit the result; the build never runs it:

    python3 tools/make_country_codes.py [output-file]

Each country (keyed by its alpha-3 code) gets "_name", "_continent" and one
member per subdivision: the part of the ISO 3166-2 code after the dash, mapped
to the subdivision name.
"""

import json
import os
import sys

ISO_DIR = "/usr/share/iso-codes/json"

# Grouping of the climate catalogue (not strictly geographic: ESP under Africa,
# RUS and TUR under Asia, some Middle East countries under Europe).
CONTINENTS = {
    "Europe": """ALA ALB AND AUT BEL BGR BIH BLR CHE CYP CZE DEU DNK EST FIN FRA FRO GBR GGY GIB GRC HRV
        HUN IMN IRL ISL ISR ITA JEY JOR LIE LTU LUX LVA MCO MDA MKD MLT MNE NLD NOR POL PRT PSE ROU SJM
        SMR SRB SVK SVN SWE SYR UKR VAT""",
    "Asia": """AFG ARE ARM AZE BGD BHR BTN CHN GEO HKG IND IOT IRN IRQ JPN KAZ KGZ KHM KOR KWT LAO LBN
        LKA MAC MDV MMR MNG NPL OMN PAK PRK QAT RUS SAU THA TJK TKM TUR TWN UZB VNM YEM""",
    "Africa": """AGO ATF BDI BEN BFA BWA CAF CIV CMR COD COG COM CPV DJI DZA EGY ERI ESH ESP ETH GAB GHA
        GIN GMB GNB GNQ KEN LBR LBY LSO MAR MDG MLI MOZ MRT MUS MWI MYT NAM NER NGA REU RWA SDN SEN SHN
        SLE SOM SSD STP SWZ SYC TCD TGO TUN TZA UGA ZAF ZMB ZWE""",
    "Southwest Pacific": """ASM AUS BRN CCK COK CXR FJI FSM GUM IDN KIR MHL MNP MYS NCL NFK NIU NRU
        NZL PCN PHL PLW PNG PYF SGP SLB TKL TLS TON TUV UMI VUT WLF WSM""",
    "South America": "ARG BOL BRA CHL COL ECU FLK GUF GUY PER PRY SGS SUR URY VEN",
    "North and Central America": """ABW AIA ATG BES BHS BLM BLZ BMU BRB CAN CRI CUB CUW CYM California
        DMA DOM GLP GRD GRL GTM HND HTI JAM KNA LCA MAF MEX MSR MTQ NIC PAN PRI SLV SPM SXM TCA TTO USA
        VCT VGB VIR""",
    "Antarctica": "ATA BVT HMD",
}

# Provinces that ISO 3166-2 does not list.
EXTRA_PROVINCES = {
    "BVT": {"BV": "Bouvet Island"},
    "PHL": {"ARMM": "Autonomous Region in Muslim Mindanao"},
}

# Antarctic research stations, named by the operating country's code.
ANTARCTIC_OPERATORS = "ARG AUS BEL BGR BRA CHL CHN CZE DEU ECU ESP FIN FRA GBR IND ITA JPN KOR NOR NZL PER POL ROU RUS SWE UKR URY USA ZAF".split()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "climate-gui", "src", "country_codes.json")

    with open(os.path.join(ISO_DIR, "iso_3166-1.json"), encoding="utf-8") as f:
        countries = json.load(f)["3166-1"]
    with open(os.path.join(ISO_DIR, "iso_3166-2.json"), encoding="utf-8") as f:
        subdivisions = json.load(f)["3166-2"]

    continent_of = {}
    for continent, codes in CONTINENTS.items():
        for code in codes.split():
            if code in continent_of:
                sys.exit("country %s listed twice" % code)
            continent_of[code] = continent

    alpha2_to_3 = {c["alpha_2"]: c["alpha_3"] for c in countries}
    table = {}
    for c in countries:
        code = c["alpha_3"]
        if code not in continent_of:
            sys.exit("no continent for %s (%s)" % (code, c["name"]))
        table[code] = {"_name": c["name"], "_continent": continent_of[code]}

    for s in subdivisions:
        a2, _, prov = s["code"].partition("-")
        code = alpha2_to_3.get(a2)
        if code is None or not prov or prov.startswith("_"):
            continue
        table[code][prov] = s["name"]

    for code, provinces in EXTRA_PROVINCES.items():
        table[code].update(provinces)
    for op in ANTARCTIC_OPERATORS:
        table["ATA"][op] = table[op]["_name"] + " Antarctica Station"

    table["California"] = {"_name": "Climate Zones", "_continent": "North and Central America",
                           "California": "CTZ 2016"}

    missing = set(continent_of) - set(table)
    if missing:
        sys.exit("continent table names unknown countries: " + " ".join(sorted(missing)))

    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, sort_keys=True, indent=1)
        f.write("\n")
    os.replace(tmp, out)
    print("%d countries, %d provinces -> %s" % (
        len(table), sum(len(v) - 2 for v in table.values()), os.path.normpath(out)))


if __name__ == "__main__":
    main()
