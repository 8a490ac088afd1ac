#!/bin/sh
# Regenerates the climate files of the standard climate database resources/DB_climate.
# The results are kept in the repository; the build only copies them.
#   usage: tools/make_climate_db.sh <build directory> [San Francisco TMY3 .epw file]
set -e
BUILD=${1:-build}
EPW=${2:-/work/shared/data/climate/USA_CA_San.Francisco.Intl.AP.724940_TMY3.epw}
SRC=$(cd "$(dirname "$0")/.." && pwd)
CONVERT="$BUILD/bin/climate_convert"
DB="$SRC/resources/DB_climate"

# Potsdam (the demonstration room's location): no public-domain measured data is
# available here, so the file holds synthetic data (see the file's comment).
mkdir -p "$DB/Europe/Germany/TRY2011"
"$CONVERT" synthetic "$DB/Europe/Germany/TRY2011/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.kvb" \
	"Potsdam (synthetic data)" "Germany" 52.38 13.06 81 1 10379 9.7 10.6 4108

# San Francisco, public-domain TMY3 data (NREL, USA).
mkdir -p "$DB/North America/United States/California/San Francisco"
"$CONVERT" epw "$EPW" \
	"$DB/North America/United States/California/San Francisco/USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb"
