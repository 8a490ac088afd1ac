within ThreeWallRoom;
model Room "The Morvane room"
  parameter Modelica.SIunits.Temperature T0 = 293.15 "Initial temperature";
  parameter Modelica.SIunits.Density rho = 1.2 "Material density";
  parameter Modelica.SIunits.SpecificHeatCapacity cp = 1006 "Material specific heat capacity";
  parameter Modelica.SIunits.Volume V = 50 "Room air volume";
  Modelica.SIunits.InternalEnergy Q_state "Energy stored in room air";
  Modelica.SIunits.HeatFlowRate Q_heatConductionWalls "Heat conduction flow rate from walls to room.";
  Modelica.SIunits.Temperature T_air "Room air temperature";
  parameter Integer nWalls = 3;
  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_b HeatPortWall[nWalls]
    annotation(
      Placement(transformation(extent = {{-10, -10}, {10, 10}}), 
                iconTransformation(extent = {{-110, -10}, {-90, 10}}))
    );
  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_b externalHeatPort "Thermal port for external connections" 
    annotation(
      Placement(transformation(extent={{90,-10},{110,10}}),
                iconTransformation(extent={{90,-10},{110,10}}))
    );
initial equation
  T_air = T0;
equation
  Q_state = rho * cp * T_air * V "Energy storage relation";
  Q_heatConductionWalls = HeatPortWall[1].Q_flow + HeatPortWall[2].Q_flow + HeatPortWall[3].Q_flow;
  der(Q_state) = Q_heatConductionWalls + externalHeatPort.Q_flow "Energy conservation equation";
  for i in 1:nWalls loop
    HeatPortWall[i].T = T_air;
  end for;
  externalHeatPort.T = T_air;
  annotation(
    Icon(
      coordinateSystem(extent = {{-100, -100}, {100, 100}}, preserveAspectRatio = true, initialScale = 0.1, grid = {2, 2}), 
      graphics = {Rectangle(fillColor = {170, 0, 0}, fillPattern = FillPattern.Sphere, borderPattern = BorderPattern.Raised, extent = {{-100, -100}, {100, 100}})}
    )
  );
end Room;
