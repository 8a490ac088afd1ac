within ThreeWallRoom;
model Climate
  type RelativeHumidity = Real(unit = "1", min = 0, max = 1) "Relative humidity";
  output Modelica.SIunits.Temperature AmbientTemperature "Ambient temperature";
  output RelativeHumidity AmbientRelativeHumidity "Ambient relative humidity";
  Modelica.Blocks.Tables.CombiTable1D temperatureCombiTable(tableOnFile = true, fileName = "@EXPORT_DIR@/out/ThreeWallRoom/climate_data.txt", tableName = "Temperature");
  Modelica.Blocks.Tables.CombiTable1D relhumCombiTable(tableOnFile = true,fileName = "@EXPORT_DIR@/out/ThreeWallRoom/climate_data.txt", tableName = "RelativeHumidity");
equation
  temperatureCombiTable.u[1] = time / 3600;
  AmbientTemperature = temperatureCombiTable.y[1] + 273.15;
  relhumCombiTable.u[1] = time / 3600;
  AmbientRelativeHumidity = relhumCombiTable.y[1] / 100.0;
  annotation(experiment(start = 0, stop = 31536000));
    annotation(
      Icon(
        coordinateSystem(extent={{-125,-125},{125,125}}),
          graphics={
            Bitmap(  imageSource="iVBORw0KGgoAAAANSUhEUgAAAEAAAABACAMAAACdt4HsAAAADFBMVEUAAAB4tOb6yCj///9ECiWN
AAAABHRSTlMA////sy1AiAAAAL9JREFUeNrd10sKw0AMBNGp6P53DoEY8rNGVo0huLem32YwksY4
L7xElRsIO5H1IsEksj4jwAngBHACOAGcAE4AJ7x/u22pCz/rE6LUrwr7/Uyo9UuCBfJ+QbAAfYCL
ABiA/wM42D8B+BLiMzOApFsDyPsF4EmEAB6JKAkdIDQQ2c9wEBgXAUb/HfPJXHyD3mzfn0zNFcH2
PTBs3wN6yfJrnl80/arrl22/7vuDw588/uhacPYtODwXnL4Lju967k5aD8msZ47oAAAAAElFTkSu
QmCC",
  extent={{-106.7,-98.3},{106.7,98.3}}) } )
);
end Climate;

