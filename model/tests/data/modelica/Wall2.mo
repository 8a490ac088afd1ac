within ThreeWallRoom;
model Wall2 "A 1D Wall Model generated from Morvane"
  type HeatConductionCoefficient = Real(unit = "W/(m2.K)", min = 0) "Effective heat cunduction coefficient";
  type ThermalConductivity = Real(unit = "W/(m.K)", min = 0) "Thermal conductivity";
  parameter Integer n = 27 "Number of discretization elements";
  parameter Modelica.SIunits.Temperature T0 = 293.15 "Initial temperature";
  parameter Modelica.SIunits.Density rho[n] = {1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800,1800} "Material density";
  parameter Modelica.SIunits.SpecificHeatCapacity cp[n] = {850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850,850} "Material specific heat capacity";
  parameter ThermalConductivity lambda[n] = {0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8,0.8} "Material thermal conductivity";
  parameter Modelica.SIunits.Length dx[n] = {0.0021602966382186896,0.002406339884928471,0.00266587684709293,0.0029356812928988175,0.0032114393781324693,0.0034877326674111146,0.0037581107111970048,0.004015273101490596,0.004251371022803852,0.004458422810809682,0.004628818508634114,0.004755868252627516,0.004834333267436042,0.004860871232637398,0.004834333267436053,0.004755868252627505,0.004628818508634125,0.00445842281080967,0.004251371022803862,0.004015273101490591,0.0037581107111970048,0.0034877326674111146,0.003211439378132475,0.0029356812928988175,0.00266587684709293,0.0024063398849284547,0.002160296638218706} "Element discretization";
  parameter HeatConductionCoefficient alpha_left = 25 "Left heat conduction coefficient";
  parameter HeatConductionCoefficient alpha_right = 7.692307692307692 "Right heat conduction coefficient";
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
  TsurfaceRight = T[n] - 0.4730607805698334*(T[n-1] - T[n]);
  TsurfaceLeft = T[1] - 0.4730607805698298*(T[2] - T[1]);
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

