within ThreeWallRoom;
model Schedules
  output Modelica.SIunits.Temperature HeatingSetPointTemperature "Heating setpoint temperature";
  Modelica.Blocks.Tables.CombiTable1D heatingSetpointTemperatureCombiTable(tableOnFile = true, fileName = "@EXPORT_DIR@/out/ThreeWallRoom/schedule_data.txt", tableName = "HeatingSetPointTemperature");  
equation
  heatingSetpointTemperatureCombiTable.u[1] = time / 3600;
  HeatingSetPointTemperature = heatingSetpointTemperatureCombiTable.y[1] + 273.15;
end Schedules;

