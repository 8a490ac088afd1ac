within ThreeWallRoom;
model Wall3 "A 1D Wall Model generated from Morvane"
  type HeatConductionCoefficient = Real(unit = "W/(m2.K)", min = 0) "Effective heat cunduction coefficient";
  type ThermalConductivity = Real(unit = "W/(m.K)", min = 0) "Thermal conductivity";
  parameter Integer n = 40 "Number of discretization elements";
  parameter Modelica.SIunits.Temperature T0 = 293.15 "Initial temperature";
  parameter Modelica.SIunits.Temperature T_zone = 285.15 "Adjacent zone temperature";
  parameter Modelica.SIunits.Density rho[n] = {2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000} "Material density";
  parameter Modelica.SIunits.SpecificHeatCapacity cp[n] = {1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000} "Material specific heat capacity";
  parameter ThermalConductivity lambda[n] = {2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2} "Material thermal conductivity";
  parameter Modelica.SIunits.Length dx[n] = {0.002147906254715348,0.0023127653578342176,0.002484433490803922,0.002662116629344069,0.0028448043148692204,0.0030312576944108824,0.0032200034732749543,0.0034093354199555698,0.0035973249849151037,0.003781842366098989,0.003960588953003122,0.004131141501027305,0.004291007642798627,0.004437691472453861,0.004568767008492161,0.004681956440350493,0.004775209298389335,0.004846778163948467,0.00489528634887165,0.0049197831844426995,0.0049197831844426995,0.004895286348871658,0.004846778163948451,0.0047752092983893435,0.004681956440350493,0.004568767008492169,0.004437691472453869,0.004291007642798611,0.004131141501027313,0.003960588953003113,0.0037818423660989807,0.003597324984915129,0.003409335419955528,0.0032200034732749795,0.0030312576944108824,0.0028448043148692204,0.002662116629344069,0.002484433490803922,0.0023127653578342176,0.002147906254715348} "Element discretization";
  parameter HeatConductionCoefficient alpha_left = 7.692307692307692 "Left heat conduction coefficient";
  parameter HeatConductionCoefficient alpha_right = 7.692307692307692 "Right heat conduction coefficient";
  parameter Modelica.SIunits.Area A = 15 "Net wall area";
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
  TsurfaceRight = T[n] - 0.4815208204684852*(T[n-1] - T[n]);
  TsurfaceLeft = T[1] - 0.4815208204684852*(T[2] - T[1]);
  q[1] = alpha_left * (T_zone - TsurfaceLeft) "Left heat conduction boundary condition, to fixed zone";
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
end Wall3;

