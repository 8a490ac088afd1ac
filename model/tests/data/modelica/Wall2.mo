within ThreeWallRoom;
model Wall2 "A 1D Wall Model generated from Morvane"
  type HeatConductionCoefficient = Real(unit = "W/(m2.K)", min = 0) "Effective heat cunduction coefficient";
  type ThermalConductivity = Real(unit = "W/(m.K)", min = 0) "Thermal conductivity";
  parameter Integer n = 27 "Number of discretization elements";
  parameter Modelica.SIunits.Temperature T0 = 293.15 "Initial temperature";
  parameter Modelica.SIunits.Density rho[n] = {1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800} "Material density";
  parameter Modelica.SIunits.SpecificHeatCapacity cp[n] = {850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850} "Material specific heat capacity";
  parameter ThermalConductivity lambda[n] = {0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8} "Material thermal conductivity";
  parameter Modelica.SIunits.Length dx[n] = {0.0021603,0.00240634,0.00266588,0.00293568,0.00321144,0.00348773,0.00375811,0.00401527,0.00425137,0.00445842,0.00462882,0.00475587,0.00483433,0.00486087,0.00483433,0.00475587,0.00462882,0.00445842,0.00425137,0.00401527,0.00375811,0.00348773,0.00321144,0.00293568,0.00266588,0.00240634,0.0021603} "Element discretization";
  parameter HeatConductionCoefficient alpha_left = 25 "Left heat conduction coefficient";
  parameter HeatConductionCoefficient alpha_right = 7.69231 "Right heat conduction coefficient";
  parameter Modelica.SIunits.Area A = 8.5 "Net wall area";
  input Modelica.SIunits.Temperature T_left "Ambient temperature";
  Modelica.SIunits.EnergyDensity u[n] "Energy density of the wall";
  Modelica.SIunits.Temperature T[n] "Wall temperature";
  Modelica.SIunits.Temperature TsurfaceLeft "Left wall surface temperature";
  Modelica.SIunits.Temperature TsurfaceRight "Right wall surface temperature";
  Modelica.SIunits.HeatFlux q[n + 1] "Internal heat conduction flux, q[2] is the flux between elements 1 and 2.";
  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_a HeatPortRoom "Room side heat flow port" 
    annotation(
      Placement(transformation(extent = {{-10, -10}, {10, 10}}), 
      iconTransformation(extent = {{40, -10}, {60, 10}}))
    );
initial equation
  for i in 1:n loop
    u[i] = rho[i] * cp[i] * T0;
  end for;
equation
  for i in 1:n loop
    u[i] = rho[i] * cp[i] * T[i] "Energy storage relation, element 1";
  end for;
  TsurfaceRight = T[n] - 0.473061*(T[n-1] - T[n]);
  TsurfaceLeft = T[1] - 0.473061*(T[2] - T[1]);
  q[1] = alpha_left * (HeatPortRoom.T - TsurfaceLeft) "Left heat conduction boundary condition, inside (to same room)";
  q[n + 1] = alpha_right * (TsurfaceRight - HeatPortRoom.T) "Right heat conduction boundary condition";
  // heat flux across interior cell interfaces
  for i in 2:n loop
    q[i] = 2 / (dx[i - 1] / lambda[i - 1] + dx[i] / lambda[i]) * (T[i - 1] - T[i]);
  end for;
  for i in 1:n loop
    der(u[i]) = (q[i] - q[i + 1]) / dx[i] "Energy conservation equation";
  end for;
  // mind sign definition, q[n + 1] is positive when heat flows out of right side of construction
  // but HeatPort.Q_flow is positive when heat is flowing into construction
  HeatPortRoom.Q_flow = -q[n + 1] * A;
  annotation(
    Icon(
      coordinateSystem(extent = {{-50, -100}, {50, 100}}, preserveAspectRatio = true, initialScale = 0.1, grid = {2, 2}), 
      graphics = {Rectangle(fillColor = {255, 255, 255}, fillPattern = FillPattern.Forward, extent = {{-50, 100}, {-40, -100}}), Rectangle(fillColor = {255, 255, 255}, fillPattern = FillPattern.Backward, extent = {{-40, 100}, {30, -100}}), Rectangle(fillColor = {255, 255, 255}, fillPattern = FillPattern.Vertical, extent = {{30, 100}, {50, -100}})}
    )
  );
end Wall2;

