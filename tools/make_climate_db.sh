#!/bin/sh
# Regenerates the climate files of the standard climate database resources/DB_climate.
# The results are kept in the repository; the build only copies them.
#   usage: tools/make_climate_db.sh <build directory> [climate data directory]
# The data directory holds the San Francisco TMY3 .epw file and DWD-TRY2015/ with the
# German test reference years.
set -e
BUILD=${1:-build}
DATA=${2:-/work/shared/data/climate}
SRC=$(cd "$(dirname "$0")/.." && pwd)
CONVERT="$BUILD/bin/climate_convert"
DB="$SRC/resources/DB_climate"
TRY="$DATA/DWD-TRY2015"
# Source and description of every file in English and German ("en:...|de:..."), shown in
# the interface language.
DWD="Source: Deutscher Wetterdienst (DWD)."
DWD_DE="Quelle: Deutscher Wetterdienst (DWD)."
SOURCE="en:Deutscher Wetterdienst (DWD), TRY 2015 mean year|de:Deutscher Wetterdienst (DWD), TRY 2015, mittleres Jahr"
YEAR="test reference year 2015 of the Deutscher Wetterdienst, mean year (observations 1995-2012)"
YEAR_DE="Testreferenzjahr 2015 des Deutschen Wetterdienstes, mittleres Jahr (Beobachtungen 1995-2012)"

# German test reference years, measured data of the DWD. Potsdam keeps the path of the
# default project's climate.
mkdir -p "$DB/Europe/Germany/TRY2011"
"$CONVERT" try "$TRY/TRY2015_523938130651_Jahr.dat" \
	"$DB/Europe/Germany/TRY2011/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.kvb" \
	"Potsdam" "$SOURCE" \
	"en:Potsdam (TRY region 4, north-east German lowlands, 52.3938 N, 13.0651 E, 34 m): $YEAR. $DWD|de:Potsdam (TRY-Region 4, Nordostdeutsches Tiefland, 52,3938° N, 13,0651° O, 34 m): $YEAR_DE. $DWD_DE"

# The three summer climate regions of DIN 4108-2, each from its reference station.
mkdir -p "$DB/Europe/Germany/DIN4108_2"
"$CONVERT" try "$TRY/TRY2015_540878121412_Jahr.dat" "$DB/Europe/Germany/DIN4108_2/Region_A.kvb" \
	"Region A" "$SOURCE" \
	"en:DIN 4108-2 summer climate region A (summer-cool), station Rostock (TRY region 2, Baltic coast, 54.0878 N, 12.1412 E, 16 m): $YEAR. $DWD|de:Sommerklimaregion A nach DIN 4108-2 (sommerkühl), Station Rostock (TRY-Region 2, Ostseeküste, 54,0878° N, 12,1412° O, 16 m): $YEAR_DE. $DWD_DE"
"$CONVERT" try "$TRY/TRY2015_523938130651_Jahr.dat" "$DB/Europe/Germany/DIN4108_2/Region_B.kvb" \
	"Region B" "$SOURCE" \
	"en:DIN 4108-2 summer climate region B (moderate), station Potsdam (TRY region 4, north-east German lowlands, 52.3938 N, 13.0651 E, 34 m): $YEAR. $DWD|de:Sommerklimaregion B nach DIN 4108-2 (gemäßigt), Station Potsdam (TRY-Region 4, Nordostdeutsches Tiefland, 52,3938° N, 13,0651° O, 34 m): $YEAR_DE. $DWD_DE"
"$CONVERT" try "$TRY/TRY2015_494902084637_Jahr.dat" "$DB/Europe/Germany/DIN4108_2/Region_C.kvb" \
	"Region C" "$SOURCE" \
	"en:DIN 4108-2 summer climate region C (summer-hot), station Mannheim (TRY region 12, upper Rhine valley, 49.4902 N, 8.4637 E, 103 m): $YEAR. $DWD|de:Sommerklimaregion C nach DIN 4108-2 (sommerheiß), Station Mannheim (TRY-Region 12, Oberrheingraben, 49,4902° N, 8,4637° O, 103 m): $YEAR_DE. $DWD_DE"

# San Francisco, public-domain TMY3 data (NREL, USA).
mkdir -p "$DB/North America/United States/California/San Francisco"
"$CONVERT" epw "$DATA/USA_CA_San.Francisco.Intl.AP.724940_TMY3.epw" \
	"$DB/North America/United States/California/San Francisco/USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb" \
	"TMY3" \
	"en:Custom/User Format -- WMO#724940; NREL TMY Data Set (2008); Period of Record 1973-2005 (Generally)|de:Typisches meteorologisches Jahr (TMY3) des NREL (2008), WMO-Nr. 724940; Messzeitraum überwiegend 1973-2005"
